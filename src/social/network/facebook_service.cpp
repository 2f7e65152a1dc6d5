/*
 * Logs the player in to Facebook through the engine's SDK and reads profile data and photos from
 * its Graph API. Answers come in callbacks and go out as injected signals, so callers listen
 * instead of waiting for a return value. Login leads to OnLoginResult, which asks for the player's
 * details if the SDK is logged in; either way FinishLogin sends the completion signal. Init must
 * have completed first, since Login, Logout and the requests turn back without an initialized SDK.
 */
#include "social/network/facebook_service.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/dispatch/routine_runner.h"
#include "data/parameters/general_parameter_config_model.h"
#include "engine/net/web_request.h"
#include "engine/types/json.h"
#include "server/images/remote_image_service.h"
#include "util/logging/core_logger.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::social {
namespace {

using engine::SocialResult;

constexpr std::string_view kModule = "FacebookService";
// Login asks for all of these, and PermissionCheck compares the token against the same list, so an
// entry added here affects both.
const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};

// Looked up on each use and null on a device without a social network. Check it, or call it behind
// IsInitialized or IsLoggedIn, which do.
engine::Ref<engine::ISocialNetworkSdk> Sdk() {
    return engine::Social::Network();
}

/// None when the answer is no JSON object.
std::optional<engine::Json> ParseObject(std::string_view text) {
    // Malformed text throws and ends as nullopt. So does valid JSON of another kind, such as [1],
    // so callers can look up keys without a further check.
    try {
        engine::Json json = engine::ParseJson(text);
        if (json.is_object()) return json;
    } catch (const engine::JsonError&) {
    }
    return std::nullopt;
}

// Follows the keys one level at a time and returns the text at the end. For picture, data, url,
// the object {"picture":{"data":{"url":"u"}}} gives u, while {"picture":"u"} gives nullopt because
// a string has no key data. A number at the end gives nullopt too.
std::optional<std::string> TextAt(const engine::Json& json, std::initializer_list<const char*> path) {
    const engine::Json* node = &json;
    for (const char* key : path) {
        // Must come before the lookup: on a const JSON value, the index operator may not be used
        // with a missing key.
        if (!node->is_object() || !node->contains(key)) return std::nullopt;
        node = &(*node)[key];
    }
    return node->is_string() ? std::optional(node->get<std::string>()) : std::nullopt;
}

void Debug(std::string_view message) {
    util::CoreLogger::LogDebug(kModule, message);
}

}  // namespace

void NullSocialNetworkProvider::Log(std::string_view operation) {
    util::CoreLogger::LogDebug("NullSocialNetworkProvider", operation);
}

void FacebookService::Inject(engine::Injector& inject) {
    inject(_initSignal, _loginCompletedSignal, _photoSignal, _appRequestSignal, _userNameReadySignal);
    inject(_userEmailReadySignal, _parameters, _routineRunner, _remoteImageService);
}

bool FacebookService::IsInitialized() {
    return Sdk() && Sdk()->IsInitialized();
}

// Asks IsInitialized first, so the SDK is never dereferenced when null.
bool FacebookService::IsLoggedIn() {
    return IsInitialized() && Sdk()->IsLoggedIn();
}

// Without a token this is an empty string, not nullopt, so test the text and not the optional.
std::optional<std::string> FacebookService::UserId() {
    const auto token = IsInitialized() ? Sdk()->CurrentAccessToken() : std::nullopt;
    return token ? token->userId : "";
}

// Needs only the SDK, not a finished Init; here a missing SDK does give nullopt.
std::optional<std::string> FacebookService::AppId() {
    return Sdk() ? std::optional(Sdk()->AppId()) : std::nullopt;
}

// Like UserId, gives an empty string when there is no token.
std::optional<std::string> FacebookService::UserToken() {
    const auto token = IsInitialized() ? Sdk()->CurrentAccessToken() : std::nullopt;
    return token ? token->tokenString : "";
}

void FacebookService::Init() {
    if (!Sdk()) return engine::LogInfo("FacebookService: this device has no social network");
    // The app is activated before the signal goes out, so listeners find that step done.
    Sdk()->Init({this, [this] {
                     Debug("OnInitComplete");
                     Sdk()->ActivateApp();
                     _initSignal->Dispatch();
                 }});
}

// Only starts the login. The outcome arrives in OnLoginResult, and listeners hear of it through
// _loginCompletedSignal.
void FacebookService::Login() {
    if (!IsInitialized())
        return util::CoreLogger::LogError(kModule, "Login was called but service is not initialized ");
    Debug("Login");
    util::ZefoPlayerPrefs::SetValue("WaitingForSocialLogin", true);
    // What the last account told must not pass for this one's.
    _userName.reset();
    _email.reset();
    _photoUrl.reset();
    Sdk()->LogInWithReadPermissions(kReadPermissions, {this, &FacebookService::OnLoginResult});
}

void FacebookService::OnLoginResult(const SocialResult& result) {
    // The raw result holds the access token.
    Debug(fmt::format("Login result arrived{}", result.error.empty() ? "" : ": " + result.error));
    // The SDK's state decides, not the error text, so a cancelled and a failed login both end
    // here.
    if (!Sdk()->IsLoggedIn()) {
        engine::LogInfo("User cancelled login");
        return FinishLogin();
    }
    engine::LogInfo("FacebookService: logged in as {}", UserId().value_or(""));
    RequestUserDetails();
}

// Last step of a successful login. FinishLogin runs whatever the answer is, so a failed request
// still completes the login, only with the name, email and photo left unset.
void FacebookService::RequestUserDetails() {
    Sdk()->GraphGet("/me?fields=id,name,email,picture",
                    {this, [this](const SocialResult& result) {
                         // An answer with an error is not parsed at all, and each field is taken
                         // on its own: a missing email does not cost the name or the picture.
                         if (const auto json = result.error.empty() ? ParseObject(result.rawResult) : std::nullopt) {
                             if (auto name = TextAt(*json, {"name"})) _userName = name;
                             if (auto url = TextAt(*json, {"picture", "data", "url"})) _photoUrl = url;
                             if (auto email = TextAt(*json, {"email"})) {
                                 _email = email;
                             } else {
                                 engine::LogInfo(
                                     "FacebookService.RequestUserDetails - could not receive player email data, "
                                     "possibly missing email permissions");
                             }
                         }
                         FinishLogin();
                     }});
}

// Reads the state afresh, so one signal serves success and failure alike.
void FacebookService::FinishLogin() {
    _loginCompletedSignal->Dispatch(IsLoggedIn(), UserId().value_or(""));
}

void FacebookService::Logout() {
    if (!IsInitialized()) {
        return util::CoreLogger::LogError(kModule, "Logout was called but service is not initialized ");
    }
    if (!IsLoggedIn()) return util::CoreLogger::LogWarning(kModule, "Logout was called but user is not logged in ");
    Debug("Logout");
    Sdk()->LogOut();
    // Sent on the same signal as a login, with false and an empty id, so one listener can follow
    // both. The early returns above send nothing.
    _loginCompletedSignal->Dispatch(false, "");
}

void FacebookService::GetFriendList() {
    throw std::logic_error("FacebookService.GetFriendList is not implemented");
}

void FacebookService::Publish() {
    throw std::logic_error("FacebookService.Publish is not implemented");
}

// Refreshes the name outside of a login. The signal is sent only when a name arrives; after an
// error or an unreadable answer, listeners hear nothing.
void FacebookService::RequestUserName() {
    if (!IsLoggedIn()) return;
    Sdk()->GraphGet("/me", {this, [this](const SocialResult& result) {
                                util::CoreLogger::LogDebug("Facebook GetUserName", "answer received");
                                const auto json = ParseObject(result.rawResult);
                                const auto name = json ? TextAt(*json, {"name"}) : std::nullopt;
                                if (!name) return;
                                _userName = name;
                                _userNameReadySignal->Dispatch(*name);
                            }});
}

// Works like RequestUserName, for the email. A player who has not granted that permission gets no
// signal.
void FacebookService::RequestUserEmail() {
    if (!IsLoggedIn()) return;
    Sdk()->GraphGet("/me?fields=email", {this, [this](const SocialResult& result) {
                                             const auto json = ParseObject(result.rawResult);
                                             const auto email = json ? TextAt(*json, {"email"}) : std::nullopt;
                                             if (!email) return;
                                             _email = email;
                                             _userEmailReadySignal->Dispatch(*email);
                                         }});
}

// Changes nothing: the answer goes to the log alone.
void FacebookService::GetPermissions() {
    if (!IsLoggedIn()) return;
    Sdk()->GraphGet("/me/permissions", {this, [](const SocialResult& result) {
                                            engine::LogWarning("FB permission result: {}", result.rawResult);
                                        }});
}

// Logs the state of each wanted permission, then asks again for the missing ones only. With
// public_profile and email granted, missing holds just user_friends and only that is requested.
void FacebookService::PermissionCheck() {
    const auto token = IsInitialized() ? Sdk()->CurrentAccessToken() : std::nullopt;
    if (!token) return;
    std::vector<std::string> missing;
    for (const std::string& permission : kReadPermissions) {
        const bool has = std::ranges::count(token->permissions, permission) > 0;
        const std::string line = fmt::format("{} {} permission actions", has ? "Has" : "Doesn't have", permission);
        if (permission == "email" && !has) {
            engine::LogInfo("{}", line);
        } else {
            engine::LogWarning("{}", line);
        }
        if (!has) missing.push_back(permission);
    }
    if (missing.empty()) return;
    Debug("Login for additional permission");
    // With no callback, OnLoginResult does not run, so this request sends no completion signal and
    // fetches no details.
    Sdk()->LogInWithReadPermissions(missing, nullptr);
    engine::LogWarning("Ask for additional permissions");
}

// Builds the Graph path for a picture. With redirect=false the API answers with JSON that holds
// the address, which RequestPhoto parses, instead of redirecting to the image. The result contains
// the access token, so keep it out of the log.
std::string FacebookService::PicturePath(const std::string& id, int width, int height, const std::string& type) const {
    std::string query = fmt::format("&width={}&height={}", width, height);
    if (!type.empty()) query += "&type=" + type;
    // Looks up the SDK itself because it has no login check of its own; without a token the value
    // stays empty.
    const auto token = Sdk() ? Sdk()->CurrentAccessToken() : std::nullopt;
    query += "&redirect=false&access_token=" + (token ? token->tokenString : "");
    return fmt::format("/{}/picture?g{}", id, query);
}

// Gets a photo in two steps: Graph gives the address, then a coroutine downloads the image. The id
// is copied into the callback and goes out with the signal, so listeners can tell several requests
// apart.
void FacebookService::RequestPhoto(const std::string& id, int width, int height) {
    if (!IsLoggedIn()) return;
    Sdk()->GraphGet(PicturePath(id, width, height),
                    {this, [this, id](const SocialResult& result) {
                         if (!result.error.empty()) return;
                         const auto json = ParseObject(result.rawResult);
                         // A friend's picture is no reason to forget the player's own.
                         const auto url = json ? TextAt(*json, {"data", "url"}) : std::nullopt;
                         if (url) _routineRunner->StartCoroutine(DownloadPhoto(id, *url));
                     }});
}

// The parameters are taken by value because the coroutine outlives its caller: the address is a
// local of the callback and would dangle as a reference after the first yield.
engine::Coroutine FacebookService::DownloadPhoto(std::string id, std::string url) {
    const std::shared_ptr<engine::WebRequest> download = _remoteImageService->getCachedWWW(url);
    // Suspends until the download is done; the texture is read only after that. The shared pointer
    // in the coroutine keeps the request alive meanwhile.
    co_yield download;
    _photoSignal->Dispatch(id, download->texture());
}

void FacebookService::FacebookNotificationRequest(const std::string& message, const std::string& title,
                                                  const std::string& data, const std::vector<std::string>& recipients) {
    if (!IsLoggedIn()) return;
    Sdk()->AppRequest(message, recipients, data, title,
                      {this, [this](const SocialResult& result) {
                           engine::LogInfo("appRequestCallback");
                           // The order matters: an error comes first, then a cancellation, then
                           // success. An answer holding both cancelled and request is thus
                           // reported as canceled, and one with none of the known keys as not
                           // sent.
                           if (!result.error.empty()) {
                               _appRequestSignal->Dispatch(false, "Notification failed");
                           } else if (result.resultDictionary.contains("cancelled")) {
                               _appRequestSignal->Dispatch(false, "Notification canceled");
                           } else if (result.resultDictionary.contains("did_complete") ||
                                      result.resultDictionary.contains("request")) {
                               _appRequestSignal->Dispatch(true, "Notification sent");
                           } else {
                               _appRequestSignal->Dispatch(false, "Notification not sent");
                           }
                           engine::LogInfo("{}", result.rawResult);
                       }});
}

// Both addresses come from the game's parameters and are empty if not set. The result is only
// logged, so no signal tells whether anyone was invited.
void FacebookService::InviteFriends() {
    if (!IsLoggedIn()) return;
    Sdk()->AppInvite(
        _parameters->GetString("FacebookInviteAppURL", ""), _parameters->GetString("FacebookInviteImageURL", ""),
        {this, [](const SocialResult& result) { engine::LogInfo("Invite Friends Button - {}", result.rawResult); }});
}

}  // namespace glitzway::social
