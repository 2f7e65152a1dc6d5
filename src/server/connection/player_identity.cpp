#include "server/connection/player_identity.h"

#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::server {
namespace {
constexpr std::string_view kPlayerIdKey = "playerId";
}

std::string StoredPlayerId() {
    return util::ZefoPlayerPrefs::GetValue(kPlayerIdKey, kNewPlayerId);
}

void StorePlayerId(std::string_view playerId) {
    util::ZefoPlayerPrefs::SetValue(kPlayerIdKey, playerId);
    // The token goes to the disk at once, and is of no use with another player's id.
    util::ZefoPlayerPrefs::Save();
}

bool IsSwitchingPlayer() {
    return util::ZefoPlayerPrefs::GetValue(kSwitchInProgressKey, 0) != 0;
}

}  // namespace glitzway::server
