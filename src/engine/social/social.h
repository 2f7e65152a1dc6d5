#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {

/// What the social network lets the game do for its logged-in user.
struct AccessToken {
    /// Secret: it goes to the game server and nowhere else.
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
};

/// How one call to the social network ended.
struct SocialResult {
    /// Empty when it worked.
    std::string error;
    bool cancelled = false;
    /// The answer as the network sent it. It may hold the access token, so it is no text for a log.
    std::string rawResult;
    /// The keys and values of a dialog's answer.
    std::map<std::string, std::string> resultDictionary;
};

/// The social network's SDK. All calls answer on the main loop.
class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    virtual void Init(Delegate<> initialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AppId() const = 0;
    /// None while nobody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    /// Tells the network that the app was opened.
    virtual void ActivateApp() = 0;

    /// Asks the player, and ends cancelled when they decline.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Delegate<const SocialResult&> done) = 0;
    virtual void LogOut() = 0;
    /// A query such as "/me?fields=id,name", answered as JSON text.
    virtual void GraphGet(const std::string& query, Delegate<const SocialResult&> done) = 0;
    /// Asks the player to send a request to these users.
    virtual void AppRequest(const std::string& message, const std::vector<std::string>& recipients,
                            const std::string& data, const std::string& title, Delegate<const SocialResult&> done) = 0;
    virtual void AppInvite(const std::string& appLink, const std::string& previewImageUrl,
                           Delegate<const SocialResult&> done) = 0;
};

/// How an opening of the games service's own screens ended. A session that the service no longer accepts answers
/// `NotAuthorized`: the player has to sign in again.
enum class ShowUiStatus { Valid = 1, InternalError = -2, NotAuthorized = -3, Timeout = -5, UserClosed = -6 };
void DescribeEnum(EnumNames<ShowUiStatus>& names);

/// The platform's games service: one signed-in user, achievements and leaderboards with their own screens.
class IGamesService {
public:
    virtual ~IGamesService() = default;

    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string UserId() const = 0;
    /// Asks the player unless they are signed in, and answers whether they are then.
    virtual void Authenticate(Delegate<bool> done) = 0;
    virtual void SignOut() = 0;
    /// Progress in per cent.
    virtual void ReportProgress(const std::string& achievementId, double progress, Delegate<bool> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Delegate<bool> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    /// The player signed out inside the service's own screens.
    Event<> signedOut;
    /// Each opening of the service's screens, once it has ended or failed.
    Event<ShowUiStatus> showUiStatus;
};

namespace Social {

/// For the host: gives the device its social network and games service. Either may stay empty.
void Mount(Ref<ISocialNetworkSdk> network, Ref<IGamesService> gamesService);
Ref<ISocialNetworkSdk> Network();
Ref<IGamesService> GamesService();

}  // namespace Social
}  // namespace glitzway::engine
