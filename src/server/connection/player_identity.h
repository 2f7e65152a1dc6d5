#pragma once

#include <string>
#include <string_view>

namespace glitzway::server {

/// The id of a player whom the server has not seen yet. Logging in with it makes one.
inline constexpr std::string_view kNewPlayerId = "0";

/// The server's id for this device's player, kept in the preferences.
std::string StoredPlayerId();
void StorePlayerId(std::string_view playerId);

/// The preference that is set from the start of a player switch until the new player's download is saved.
inline constexpr std::string_view kSwitchInProgressKey = "SwitchPlayerInProgress";
bool IsSwitchingPlayer();

/// The database's sync information. The watermarks are the server's own texts, and tell it what this device has seen.
namespace SyncKeys {
inline constexpr std::string_view kToken = "token";
inline constexpr std::string_view kLastStateUpdate = "lastStateUpdate";
inline constexpr std::string_view kLastConfigUpdate = "lastConfigUpdate";
inline constexpr std::string_view kLastSharedStateUpdate = "lastSharedStateUpdate";
inline constexpr std::string_view kCreatedDate = "createdDate";
inline constexpr std::string_view kMaxProgress = "maxProgress";
inline constexpr std::string_view kPlayerId = "playerId";
}  // namespace SyncKeys

}  // namespace glitzway::server
