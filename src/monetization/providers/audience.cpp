/*
 * Relays audience calls to the SDK's service, fetched afresh each time.
 */
#include "monetization/providers/audience.h"

#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

void OvraAudienceProvider::SetBirthYear(int birthYear) {
    if (const auto audience = OVRAMgr::Instance().GetAudience()) audience->SetBirthYear(birthYear);
}

int OvraAudienceProvider::GetAge() {
    const auto audience = OVRAMgr::Instance().GetAudience();
    // The -1 lies below every age limit, so test for it before comparing: "age < 13" would also
    // hold for an unknown age.
    return audience ? audience->GetAge() : -1;
}

OVRAAudienceMode OvraAudienceProvider::GetAudienceMode() {
    const auto audience = OVRAMgr::Instance().GetAudience();
    return audience ? audience->GetAudienceMode() : OVRAAudienceMode::MIXED_UNKNOWN;
}

}  // namespace glitzway::monetization
