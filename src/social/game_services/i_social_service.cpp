/*
 * Writes the null provider's two value-carrying requests to the debug log. The id and value are
 * formatted into the text, and Log puts the same tag on each message, so nothing is stored or
 * sent.
 */
#include "social/game_services/i_social_service.h"

#include <fmt/format.h>

#include "util/logging/core_logger.h"

namespace glitzway::social {

void NullSocialProvider::ReportProgress(const std::string& achievementID, double progress) {
    Log(fmt::format("reporting achievement {}: {}", achievementID, progress));
}

void NullSocialProvider::SetPlayerScore(const std::string& leaderboardId, std::int64_t score) {
    Log(fmt::format("reporting for leaderboard {}: {}", leaderboardId, score));
}

void NullSocialProvider::Log(std::string_view message) const {
    util::CoreLogger::LogDebug("NullSocialProvider", message);
}

}  // namespace glitzway::social
