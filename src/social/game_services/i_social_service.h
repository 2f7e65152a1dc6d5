/*
 * Sets the contract between the game and a games service, with a stand-alone implementation that
 * only logs. Requests return nothing; a sign-in or sign-out is announced through the two events,
 * while IsAuthenticated and SocialId can be asked at any time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/events/event.h"

namespace glitzway::social {

/// The player's account with the platform's games service: sign-in, achievements and leaderboards.
class ISocialService {
public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~ISocialService() = default;

    /// With whether the player is now signed in.
    engine::Event<bool> onAuthenticateEvent;
    engine::Event<> onSignOutEvent;

    virtual void Init() = 0;
    // Returns before the outcome is known; listen to onAuthenticateEvent for it.
    virtual void Authenticate() = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() = 0;
    virtual std::string SocialId() = 0;

    /// In per cent.
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;
};

/// Only logs what it is asked.
class NullSocialProvider : public engine::Object, public ISocialService {
public:
    void Init() override { Log("init called"); }
    void Authenticate() override { Log("authenticate user called"); }
    void SignOut() override { Log("sign out"); }
    // Never true, so with this provider a games-service button keeps asking for a sign-in and
    // never dispatches its signal. Neither event is raised here either.
    bool IsAuthenticated() override { return false; }
    std::string SocialId() override { return {}; }
    void ReportProgress(const std::string& achievementID, double progress) override;
    void ResetAllAchievements() override { Log("resetting achievements"); }
    void ShowAchievements() override { Log("Achievements showing"); }
    void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowLeaderboard() override { Log("Leaderboard showing"); }

private:
    void Log(std::string_view message) const;
};

}  // namespace glitzway::social
