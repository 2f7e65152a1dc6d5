#pragma once

#include "engine/injection/injector.h"
#include "engine/routines/coroutine.h"
#include "engine/social/social.h"
#include "social/network/i_social_network_service.h"

namespace glitzway::data {
class GeneralParameterConfigModel;
}
namespace glitzway::core {
class IRoutineRunner;
}
namespace glitzway::server {
class RemoteImageService;
}

namespace glitzway::social {

/// The social network through the device's SDK. Without one it is never initialised, so that every login is refused.
class FacebookService : public engine::Injectable, public ISocialNetworkService {
public:
    void Inject(engine::Injector& inject) override;

    bool IsInitialized() override;
    bool IsLoggedIn() override;
    std::optional<std::string> UserId() override;
    std::optional<std::string> AppId() override;
    std::optional<std::string> UserToken() override;
    std::optional<std::string> UserName() override { return _userName; }
    std::optional<std::string> Email() override { return _email; }
    std::optional<std::string> PhotoUrl() override { return _photoUrl; }

    void Init() override;
    /// Forgets the previous account's name, e-mail and picture, so that a new one cannot report them.
    void Login() override;
    void Logout() override;
    void GetFriendList() override;
    void Publish() override;
    void RequestPhoto(const std::string& id, int width, int height) override;
    void FacebookNotificationRequest(const std::string& message, const std::string& title, const std::string& data,
                                     const std::vector<std::string>& recipients) override;
    void GetPermissions() override;
    void InviteFriends() override;
    /// Asks again for the permissions that the token lacks.
    void PermissionCheck();
    /// These two are not called by the game.
    void RequestUserName();
    void RequestUserEmail();

    /// The photo query's path: "/42/picture?g&width=100&height=100&redirect=false&access_token=...".
    std::string PicturePath(const std::string& id, int width, int height, const std::string& type = "") const;

private:
    void OnLoginResult(const engine::SocialResult& result);
    void RequestUserDetails();
    void FinishLogin();
    engine::Coroutine DownloadPhoto(std::string id, std::string url);

    engine::Injected<SocialNetworkInitSignal> _initSignal;
    engine::Injected<SocialNetworkLoginCompletedSignal> _loginCompletedSignal;
    engine::Injected<SocialNetworkPhotoSignal> _photoSignal;
    engine::Injected<SocialNetworkAppRequestSignal> _appRequestSignal;
    engine::Injected<SocialNetworkUserNameReadySignal> _userNameReadySignal;
    engine::Injected<SocialNetworkUserEmailReadySignal> _userEmailReadySignal;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<server::RemoteImageService> _remoteImageService;

    std::optional<std::string> _userName;
    std::optional<std::string> _email;
    std::optional<std::string> _photoUrl;
};

}  // namespace glitzway::social
