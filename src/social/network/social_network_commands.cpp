#include "social/network/social_network_commands.h"

#include "data/profile/social_state_model.h"
#include "engine/ui/widgets/button.h"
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
    _socialStateModel->SetWaitingForSocialLogin(false);
    if (!_isLoggedIn) return;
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
}

void FacebookLoginButtonView::OnRegister() {
    MainView::OnRegister();
    _button = gameObject().GetComponent<engine::Button>();
    RefreshUI();
}

void FacebookLoginButtonView::AddListeners() {
    _socialSyncCompletedSignal->AddListener({this, &FacebookLoginButtonView::OnVerified});
    _modelSyncCompletedSignal->AddListener({this, &FacebookLoginButtonView::OnVerified});
}

bool FacebookLoginButtonView::IsVerified() {
    return _socialNetwork->IsLoggedIn() && _socialStateModel->GetFacebookId() == _socialNetwork->UserId().value_or("");
}

void FacebookLoginButtonView::OnLogin(data::SocialNetwork) {
    _loggedIn = true;
    ApplyLook();
}

void FacebookLoginButtonView::RefreshUI() {
    _loggedIn = IsVerified();
    ApplyLook();
}

void FacebookLoginButtonView::ApplyLook() {
    if (!_loggedIn) return;
    if (_hideAfterLogin) return gameObject().SetActive(false);
    if (_disableAfterLogin && _button) _button->SetInteractable(false);
}

void FacebookLoginButtonView::Login() {
    engine::LogInfo("socialNetwork.IsLoggedIn? {}, user id: {}", _socialNetwork->IsLoggedIn() ? "True" : "False",
                    _socialNetwork->UserId().value_or(""));
    engine::LogInfo("socialStateModel.GetState().facebookId? {}", _socialStateModel->GetFacebookId());
    if (IsVerified()) return engine::LogInfo("already logged in");
    _socialNetwork->Login();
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
