/*
 * Declares the injectable games service that sits between the game and the SDK bridge. Its private
 * handlers re-raise the hub's events as those of ISocialService, so listeners depend on the
 * interface alone.
 */
#pragma once

#include <string>

#include "engine/injection/injectable.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::monetization {
// A forward declaration is enough here and spares includers the bridge's header.
class IOvraSocial;
}

namespace glitzway::social {

/// The games service of the publishing SDK. Without one, it does nothing and nobody is signed in.
class SocialService : public engine::Injectable, public ISocialService {
public:
    void PostConstruct() override { Setup(); }
    void Setup();

    void Init() override;
    void Authenticate() override;
    void SignOut() override;
    bool IsAuthenticated() override;
    std::string SocialId() override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void ResetAllAchievements() override;
    void ShowAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowLeaderboard() override;

private:
    engine::Ref<monetization::IOvraSocial> Bridge();
    void OnAuthenticate(bool signedIn) { onAuthenticateEvent(signedIn); }
    void OnSignOut() { onSignOutEvent(); }

    // May be null; reach it through Bridge, which retries the lookup.
    engine::Ref<monetization::IOvraSocial> _bridge;
};

}  // namespace glitzway::social
