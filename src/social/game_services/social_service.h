#pragma once

#include <string>
#include <vector>

#include "core/views/game_command.h"
#include "core/views/game_view.h"
#include "data/models/config_model.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::data {
class GeneralParameterConfigModel;
}
namespace glitzway::monetization {
class IOvraShare;
class IOvraSocial;
}  // namespace glitzway::monetization
namespace glitzway::presentation {
class SoundManager;
}
namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

class SocialSync;

/// Whether the player is signed in to the games service, and as whom.
struct SocialServiceAuthenticateSignal : engine::Signal<bool, std::string> {};
struct RequestShowAchievementsSignal : engine::Signal<> {};
struct RequestShowLeaderboardSignal : engine::Signal<> {};
struct ReportSocialProgressSignal : engine::Signal<> {};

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

    engine::Ref<monetization::IOvraSocial> _bridge;
};

/// Reports one sign-in: the one there is at start-up, or else the first result that comes.
class SocialServiceEvents : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override { inject(_socialService, _authenticateSignal); }
    void PostConstruct() override { Init(); }
    void Init();
    void OnAuthenticate(bool result);

private:
    engine::Injected<ISocialService> _socialService;
    engine::Injected<SocialServiceAuthenticateSignal> _authenticateSignal;
};

/// Ties a signed-in games-service account to the player on the game server.
class SocialServiceAuthenticateCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialService> _socialService;
    engine::Injected<SocialSync> _socialSync;
    bool _isAuthenticated = false;
    std::string _socialId;
};

class ShowAchievementsCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialService> _socialService;
};

class ShowLeaderboardButtonCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialService> _socialService;
};

/// Opens the games service's achievements. The first press only signs in; a later one opens them.
class AchievementsButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<RequestShowAchievementsSignal> _signal;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<ISocialService> _socialService;
    engine::Injected<presentation::SoundManager> _soundManager;
};

/// The same for the leaderboard.
class LeaderboardButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<RequestShowLeaderboardSignal> _signal;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<ISocialService> _socialService;
    engine::Injected<presentation::SoundManager> _soundManager;
};

/// Shares the game's store link.
class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Init() = 0;
    /// The texts are for a share service that can take them; the bridge's shares the app's link alone.
    virtual void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                                const std::string& appStoreUrl, const std::string& shareHeadLine) = 0;
};

class ShareService : public engine::Injectable, public IShareService {
public:
    void PostConstruct() override { Init(); }
    void Init() override;
    void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                        const std::string& appStoreUrl, const std::string& shareHeadLine) override;

private:
    engine::Ref<monetization::IOvraShare> _share;
};

class NullShareServiceProvider : public engine::Object, public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&) override;
};

class ShareButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<IShareService> _shareService;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<server::NetworkCheck> _networkCheck;
};

/// A leaderboard of the game, and its id in one store's games service.
struct LeaderboardConfigData {
    static constexpr std::string_view GetTableName() { return "leaderboard_config"; }
    static constexpr bool IsBlob() { return false; }
    const std::string& GetId() const { return id; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    std::string leaderboardId;
    /// "google", "ios" or "all".
    std::string store;
};

class LeaderboardConfigModel : public data::ConfigModel<LeaderboardConfigData> {
public:
    /// "google" on Android, "ios" elsewhere.
    static std::string GetStoreType();
    /// Empty when no row of this store has that name.
    std::string GetLeaderboardId(std::string_view leaderboardName) const;
};

}  // namespace glitzway::social
