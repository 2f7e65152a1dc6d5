#pragma once

#include <string>

#include "core/views/game_command.h"
#include "core/views/game_view.h"
#include "data/profile/social_state_data.h"
#include "server/sync/model_sync_signals.h"

namespace glitzway::data {
class SocialStateModel;
}
namespace glitzway::engine {
class Button;
class Text;
}  // namespace glitzway::engine

namespace glitzway::social {

class ISocialNetworkService;
class SocialSync;
struct SocialSyncCompletedSignal;
struct SocialNetworkLoginCompletedSignal;

/// Hands a successful login to the social sync, which ties the account to the player on the game server.
class SocialNetworkAuthenticateCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialNetworkService> _socialNetwork;
    engine::Injected<SocialSync> _socialSync;
    engine::Injected<data::SocialStateModel> _socialStateModel;
    bool _isLoggedIn = false;
    std::string _userId;
};

class SocialNetworkUserEmailReadyCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<data::SocialStateModel> _socialStateModel;
    std::string _email;
};

/// The social network's own dialog has told the player already.
class SocialNetworkAppRequestResultCommand : public core::GameCommand {
public:
    void Execute() override {}
};

class OnSocialNetworkInitCommand : public core::GameCommand {
public:
    void Execute() override {}
};

/// Logs the player in to the social network. Once the account is tied to this player it hides, or turns grey. From
/// the tap until the login has come to an end (refused, failed, or tied with the player's rows downloaded), it is grey,
/// says so and takes no tap.
class FacebookLoginButtonView : public core::MainView {
public:
    static constexpr const char* kUnderWayLabel = "Logging in...";

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Login();
    void OnLogin(data::SocialNetwork network);
    void RefreshUI();

private:
    void OnRegister() override;
    void AddListeners() override;
    /// Logged in, and known to the server as this player.
    bool IsVerified();
    void OnVerified();
    void OnLoginCompleted(bool loggedIn, const std::string& userId);
    void OnDisconnected(server::FlowDisconnectReason reason);
    void SetUnderWay(bool underWay);
    void ApplyLook();

    engine::Injected<ISocialNetworkService> _socialNetwork;
    engine::Injected<data::SocialStateModel> _socialStateModel;
    engine::Injected<SocialSyncCompletedSignal> _socialSyncCompletedSignal;
    /// A login that moves the device to another player ends with that player's download.
    engine::Injected<server::ModelSyncCompletedSignal> _modelSyncCompletedSignal;
    engine::Injected<SocialNetworkLoginCompletedSignal> _loginCompletedSignal;
    engine::Injected<server::ConnectionDisconnectedSignal> _disconnectedSignal;
    engine::Injected<SocialSync> _socialSync;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _label;
    std::string _idleLabel;
    bool _underWay = false;
    bool _hideAfterLogin = true;
    bool _disableAfterLogin = false;
    bool _loggedIn = false;
};

/// Invites friends, after a login if there is none.
class InviteFriendsButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<ISocialNetworkService> _socialNetwork;
};

}  // namespace glitzway::social
