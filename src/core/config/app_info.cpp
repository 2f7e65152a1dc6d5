/*
 * Reads the player id from the stored preferences at each call, so a newly stored id shows at the
 * next one.
 */
#include "core/config/app_info.h"

#include "engine/base/text.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::core {

std::string PlayerInfoService::PlayerId() const {
    return util::ZefoPlayerPrefs::GetValue("playerId", "0");
}

std::int64_t PlayerInfoService::NumericalPlayerId() const {
    return engine::ParseInt64(PlayerId()).value_or(0);
}

}  // namespace glitzway::core
