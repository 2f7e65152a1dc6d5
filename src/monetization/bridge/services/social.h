#pragma once

#include <cstdint>
#include <string>

#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// The platform's games service: signs the player in, reports achievements and scores, and opens its own screens.
/// Once the player has declined or left a sign-in it signs in only when asked to, even after a restart.
class IOvraSocial : public IOvraService {
public:
    /// The preference that is present while signing in by itself is off.
    static constexpr const char* GooglePlayAuthWasCancelled = "gPlayAuthCancelled";

    /// Signs in, unless the player declined before.
    virtual void Init() = 0;
    /// Signs in even if the player declined before.
    virtual void Authenticate() = 0;
    /// False while nobody is signed in.
    virtual bool ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) = 0;
    /// Without a sign-in, these sign in first and open their screen after it.
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() = 0;
    virtual std::string SocialId() = 0;
    virtual void SignOut() = 0;
};

std::unique_ptr<IOvraService> CreateOvraSocialService();

}  // namespace glitzway::monetization
