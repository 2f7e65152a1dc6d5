/*
 * Passes a share request to the SDK bridge, or only logs it in the null provider.
 */
#include "social/game_services/share_service.h"

#include "engine/base/log.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::social {

void ShareService::Init() {
    engine::LogInfo("ShareService : Init");
    // Fetched at Init alone and may be null; ShareWithImage checks for that.
    _share = monetization::OVRAMgr::Instance().GetShare();
}

void ShareService::ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&) {
    // The four texts are unnamed because the bridge call takes none of them.
    if (_share) _share->ShareAppLink();
}

void NullShareServiceProvider::Init() {
    engine::LogInfo("NullShareServiceProvider - Initialisaion complete");
}

void NullShareServiceProvider::ShareWithImage(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
    engine::LogInfo("NullShareServiceProvider - Sharing an image");
}

}  // namespace glitzway::social
