/*
 * Carries a login from the player's tap to the game server and shows its progress on the button.
 * The login button starts the network's login and marks itself under way. The authenticate command
 * passes a successful result, with the account's details, to the social sync. The button stays
 * locked until the sync has stopped connecting and no player switch is running, or until a refusal
 * or a disconnection frees it. The invite button shares the same network service and starts a
 * login when nobody is logged in.
 */
#include "social/network/social_network_commands.h"

#include "data/profile/social_state_model.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "server/sync/model_sync_service.h"
#include "social/friends/social_sync.h"
#include "social/network/i_social_network_service.h"
#include "util/logging/core_logger.h"

namespace glitzway::social {

void SocialNetworkAuthenticateCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_socialNetwork, _socialSync, _socialStateModel);
    inject.Argument(_isLoggedIn);
    inject.Argument(_userId);
}

void SocialNetworkAuthenticateCommand::Execute() {
    util::CoreLogger::LogDebug("SocialServices", fmt::format("Execute IsLoggedIn {}", _isLoggedIn ? "True" : "False"));
    // Cleared before the result is looked at, so that a refused login ends the waiting too.
    _socialStateModel->SetWaitingForSocialLogin(false);
    if (!_isLoggedIn) return;
    // Details that the network does not know are sent as empty texts, so a missing e-mail or
    // picture does not hold the login back.
    _socialSync->ConnectToNetwork({.network = data::SocialNetwork::Facebook,
                                   .email = _socialNetwork->Email().value_or(""),
                                   .photoUrl = _socialNetwork->PhotoUrl().value_or(""),
                                   .userName = _socialNetwork->UserName().value_or(""),
                                   .userId = _socialNetwork->UserId().value_or(""),
                                   .userToken = _socialNetwork->UserToken().value_or(""),
                                   .initiatedByUser = true});
}

void SocialNetworkUserEmailReadyCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_socialStateModel);
    inject.Argument(_email);
}

void SocialNetworkUserEmailReadyCommand::Execute() {
    _socialStateModel->SetEmail(_email);
}

void FacebookLoginButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields("HideAfterLogin", _hideAfterLogin);
    fields("DisableAfterLogin", _disableAfterLogin);
    fields.Handler("Login", this, &FacebookLoginButtonView::Login);
}

void FacebookLoginButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_socialNetwork, _socialStateModel, _socialSyncCompletedSignal, _modelSyncCompletedSignal);
    inject(_loginCompletedSignal, _disconnectedSignal, _socialSync);
}

void FacebookLoginButtonView::OnRegister() {
    MainView::OnRegister();
    _button = gameObject().GetComponent<engine::Button>();
    _label = gameObject().GetComponentInChildren<engine::Text>();
    // Kept before any login can replace the label, because SetUnderWay puts this text back when
    // the login ends.
    if (_label) _idleLabel = _label->text();
    RefreshUI();
}

void FacebookLoginButtonView::AddListeners() {
    _socialSyncCompletedSignal->AddListener({this, &FacebookLoginButtonView::OnVerified});
    _modelSyncCompletedSignal->AddListener({this, &FacebookLoginButtonView::OnVerified});
    _loginCompletedSignal->AddListener({this, &FacebookLoginButtonView::OnLoginCompleted});
    _disconnectedSignal->AddListener({this, &FacebookLoginButtonView::OnDisconnected});
}

// The sync's time-out also says that it has completed, while the login still waits for the server: the login is over
// once the server has answered it and a player switch, if it brought one, has its rows.
void FacebookLoginButtonView::OnVerified() {
    if (_underWay && !_socialSync->IsConnecting() && !server::ModelSyncService::IsSwitchingPlayer()) {
        SetUnderWay(false);
    }
    // This has to follow SetUnderWay(false), which makes the button tappable again: for a verified
    // account the refresh then hides it or turns it grey.
    RefreshUI();
}

void FacebookLoginButtonView::OnLoginCompleted(bool loggedIn, const std::string&) {
    // A success leaves the button locked, since the server has still to answer; OnVerified unlocks
    // it later.
    if (!loggedIn) SetUnderWay(false);
}

void FacebookLoginButtonView::OnDisconnected(server::FlowDisconnectReason) {
    SetUnderWay(false);
}

// The flag, the button and the label change together here. The flag is set even if the view has no
// button or label, so Login still refuses a second tap.
void FacebookLoginButtonView::SetUnderWay(bool underWay) {
    _underWay = underWay;
    if (_button) _button->SetInteractable(!underWay);
    if (_label) _label->SetText(underWay ? kUnderWayLabel : _idleLabel);
}

bool FacebookLoginButtonView::IsVerified() {
    // The login is tested first, so that two empty ids do not pass for a match while nobody is
    // logged in.
    return _socialNetwork->IsLoggedIn() && _socialStateModel->GetFacebookId() == _socialNetwork->UserId().value_or("");
}

void FacebookLoginButtonView::OnLogin(data::SocialNetwork) {
    // Takes the login as done without comparing ids; the next RefreshUI replaces this with what
    // IsVerified finds.
    _loggedIn = true;
    ApplyLook();
}

void FacebookLoginButtonView::RefreshUI() {
    _loggedIn = IsVerified();
    ApplyLook();
}

void FacebookLoginButtonView::ApplyLook() {
    // Only the logged-in look is applied here. When the flag turns false again, a hidden or grey
    // button is left as it is.
    if (!_loggedIn) return;
    // Hiding comes first, so with both options set the button is hidden and its grey state is not
    // touched.
    if (_hideAfterLogin) return gameObject().SetActive(false);
    if (_disableAfterLogin && _button) _button->SetInteractable(false);
}

void FacebookLoginButtonView::Login() {
    engine::LogInfo("socialNetwork.IsLoggedIn? {}, user id: {}", _socialNetwork->IsLoggedIn() ? "True" : "False",
                    _socialNetwork->UserId().value_or(""));
    engine::LogInfo("socialStateModel.GetState().facebookId? {}", _socialStateModel->GetFacebookId());
    if (_underWay) return;
    if (IsVerified()) return engine::LogInfo("already logged in");
    // Locked before the call, so that a refusal reported while Login is still running finds the
    // lock in place and can release it.
    SetUnderWay(true);
    _socialNetwork->Login();
    // A network that is not ready refuses the login without a word.
    if (!_socialNetwork->IsInitialized()) SetUnderWay(false);
}

void InviteFriendsButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &InviteFriendsButtonView::OnClick);
}

void InviteFriendsButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_socialNetwork);
}

void InviteFriendsButtonView::OnClick() {
    if (_socialNetwork->IsLoggedIn()) return _socialNetwork->InviteFriends();
    engine::LogInfo("InviteFriendsButtonView - User not authenticated to social network, attempting to log in");
    _socialNetwork->Login();
}

}  // namespace glitzway::social
