#pragma once

#include <map>
#include <string>

#include "engine/social/social.h"

namespace glitzway::standin {

class SystemSheet;

/// A social network with one local demo account and a few invented friends. A login is asked on a sheet that says so,
/// and is remembered across launches. Nothing leaves the device.
class DemoSocialNetwork : public engine::Object, public engine::ISocialNetworkSdk {
public:
    static constexpr const char* kUserId = "demo-riley";

    /// Where the stand-in server draws its pictures: the game server's address, ending in "/".
    void SetPictureServer(std::string address) { _pictureServer = std::move(address); }

    void Init(engine::Delegate<> initialized) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override;
    std::string AppId() const override { return "demo-app"; }
    std::optional<engine::AccessToken> CurrentAccessToken() const override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  engine::Delegate<const engine::SocialResult&> done) override;
    void LogOut() override;
    void GraphGet(const std::string& query, engine::Delegate<const engine::SocialResult&> done) override;
    void AppRequest(const std::string& message, const std::vector<std::string>& recipients, const std::string& data,
                    const std::string& title, engine::Delegate<const engine::SocialResult&> done) override;
    void AppInvite(const std::string& appLink, const std::string& previewImageUrl,
                   engine::Delegate<const engine::SocialResult&> done) override;

private:
    /// Asks on a sheet, and answers whether the player agreed.
    void Ask(std::string_view sheetName, const std::string& message, engine::Delegate<bool> answered);
    std::string Picture(std::string_view name) const;

    std::string _pictureServer;
    bool _initialized = false;
};

/// A games service with one local demo account. It keeps the achievements and best scores reported, and shows them on
/// a sheet in place of the service's own screens.
class DemoGamesService : public engine::Object, public engine::IGamesService {
public:
    static constexpr const char* kUserId = "demo-games-riley";

    bool IsAuthenticated() const override;
    std::string UserId() const override;
    void Authenticate(engine::Delegate<bool> done) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double progress, engine::Delegate<bool> done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, engine::Delegate<bool> done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

private:
    void Show(std::string_view heading, const std::string& list);
};

/// Gives the engine both, on the platforms that have them.
void MountSocialStandIns();
/// The server that the game talks to, whose pictures the demo account uses.
void SetDemoPictureServer(std::string address);

}  // namespace glitzway::standin
