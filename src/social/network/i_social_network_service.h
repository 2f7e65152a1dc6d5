#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/events/signal.h"

namespace glitzway::engine {
class Texture;
}

namespace glitzway::social {

struct SocialNetworkInitSignal : engine::Signal<> {};
/// Whether a user is logged in now, and their id. After every login attempt, and after a logout.
struct SocialNetworkLoginCompletedSignal : engine::Signal<bool, std::string> {};
/// A user's picture has come.
struct SocialNetworkPhotoSignal : engine::Signal<std::string, std::shared_ptr<engine::Texture>> {};
/// Whether a request to friends went out, and what the player reads of it.
struct SocialNetworkAppRequestSignal : engine::Signal<bool, std::string> {};
struct SocialNetworkUserNameReadySignal : engine::Signal<std::string> {};
struct SocialNetworkUserEmailReadySignal : engine::Signal<std::string> {};

/// The player's account on the social network. Texts that are not known yet read as none.
class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;

    virtual bool IsInitialized() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::optional<std::string> UserId() = 0;
    virtual std::optional<std::string> AppId() = 0;
    /// Secret: it goes to the game server, and to no log or screen.
    virtual std::optional<std::string> UserToken() = 0;
    virtual std::optional<std::string> UserName() = 0;
    virtual std::optional<std::string> Email() = 0;
    virtual std::optional<std::string> PhotoUrl() = 0;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    /// Not built: both throw.
    virtual void GetFriendList() = 0;
    virtual void Publish() = 0;
    virtual void RequestPhoto(const std::string& id, int width, int height) = 0;
    virtual void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                             const std::string& data, const std::vector<std::string>& recipients) = 0;
    virtual void GetPermissions() = 0;
    virtual void InviteFriends() = 0;
};

/// Only logs what it is asked.
class NullSocialNetworkProvider : public engine::Object, public ISocialNetworkService {
public:
    bool IsInitialized() override { return isInitialized; }
    bool IsLoggedIn() override { return isLoggedIn; }
    std::optional<std::string> UserId() override { return userId; }
    std::optional<std::string> AppId() override { return appId; }
    std::optional<std::string> UserToken() override { return userToken; }
    std::optional<std::string> UserName() override { return userName; }
    std::optional<std::string> Email() override { return email; }
    std::optional<std::string> PhotoUrl() override { return photoUrl; }

    void Init() override { Log("Init"); }
    void Login() override { Log("Login"); }
    void Logout() override { Log("Logout"); }
    void GetFriendList() override { Log("GetFriendList"); }
    void Publish() override { Log("Publish"); }
    void RequestPhoto(const std::string&, int, int) override { Log("RequestPhoto"); }
    void FacebookNotificationRequest(const std::string&, const std::string&, const std::string&,
                                     const std::vector<std::string>&) override {
        Log("RecommendToFriends");
    }
    void GetPermissions() override { Log("GetPermissions"); }
    void InviteFriends() override { Log("InviteFriends"); }

    bool isInitialized = false;
    bool isLoggedIn = false;
    std::optional<std::string> userId, appId, userToken, userName, email, photoUrl;

private:
    static void Log(std::string_view operation);
};

}  // namespace glitzway::social
