/*
 * Plays a social network and a games service on this computer alone, keeping their state in the
 * preferences. Actions that need consent open a system sheet, and the caller's delegate hears the
 * outcome once a choice is made. The two services have separate sign-in keys, so leaving one does
 * not touch the other. The network counts as logged in only after Init has run, and GraphGet and
 * CurrentAccessToken both depend on that. Picture addresses are built on the server given to
 * SetDemoPictureServer.
 */
#include "standin/social/demo_social.h"

#include <nlohmann/json.hpp>

#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/net/url.h"
#include "engine/storage/preferences.h"
#include "engine/types/json.h"
#include "standin/device/system_sheet.h"

namespace glitzway::standin {
namespace {

using namespace engine;

constexpr std::string_view kLoggedInKey = "DemoSocial.loggedIn";
constexpr std::string_view kTokenKey = "DemoSocial.token";
constexpr std::string_view kSignedInKey = "DemoGames.signedIn";
constexpr std::string_view kAchievementsKey = "DemoGames.achievements";
constexpr std::string_view kScoresKey = "DemoGames.scores";
constexpr const char* kName = "Riley Demo";
// Every login reports these permissions, whatever the game asked for.
const std::vector<std::string> kGranted = {"public_profile", "email", "user_friends"};

/// The demo friends' accounts, whose player ids the stand-in server knows.
const std::map<std::string, std::string, std::less<>> kFriendPictures = {{"demo-friend-ava", "ava"},
                                                                         {"demo-friend-milo", "milo"},
                                                                         {"demo-friend-rosa", "rosa"},
                                                                         {"demo-friend-theo", "theo"}};

SocialResult Answer(const Json& json) {
    return {.rawResult = JsonText(json)};
}

/// A record kept in the preferences as a JSON object.
Json Kept(std::string_view key) {
    // Text that does not parse, or parses to something other than an object, counts as an empty
    // record. Callers can then index by key without a check, and the next Keep overwrites the
    // unusable text.
    try {
        const Json json = ParseJson(Preferences::GetString(key, "{}"));
        return json.is_object() ? json : Json::object();
    } catch (const JsonError&) {
        return Json::object();
    }
}

void Keep(std::string_view key, const Json& json) {
    Preferences::SetString(key, JsonText(json));
    Preferences::Save();
}

// Gives one line per entry, such as "level1   250" for {"level1": 250}, or the text in `empty`
// when the record has no entries.
std::string Lines(const Json& record, std::string_view empty) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : record.items()) lines.push_back(fmt::format("{}   {}", key, JsonText(value)));
    return lines.empty() ? std::string(empty) : fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void DemoSocialNetwork::Init(Delegate<> initialized) {
    _initialized = true;
    initialized();
}

// The flag outlives a run of the game, so a player who logged in earlier is logged in again as
// soon as Init has been called, with no new sheet.
bool DemoSocialNetwork::IsLoggedIn() const {
    return _initialized && Preferences::GetInt(kLoggedInKey) == 1;
}

std::optional<AccessToken> DemoSocialNetwork::CurrentAccessToken() const {
    if (!IsLoggedIn()) return std::nullopt;
    return AccessToken{Preferences::GetString(kTokenKey), kUserId, kGranted};
}

// Only the choice "yes" counts as agreement; whatever else the sheet reports is passed on as a
// refusal. `answered` is captured by value because the sheet's callback may run after this method
// has returned.
void DemoSocialNetwork::Ask(std::string_view sheetName, const std::string& message, Delegate<bool> answered) {
    const Ref<SystemSheet> sheet =
        SystemSheet::Open(fmt::format("StandIn/{}", sheetName),
                          {this, [answered](const std::string& choice) { answered(choice == "yes"); }});
    sheet->SetText("Message", message);
}

void DemoSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, Delegate<const SocialResult&> done) {
    Ask("LoginSheet",
        fmt::format("Log in as {}?\nThis demo account and its friends live on this computer only.", kName),
        {this, [done](bool agreed) {
             if (!agreed) return done({.cancelled = true, .rawResult = R"({"cancelled":true})"});
             // Flag and token are both stored before `done` runs, so a callback that asks for
             // CurrentAccessToken already finds the new login. Each login draws a new token.
             Preferences::SetInt(kLoggedInKey, 1);
             Preferences::SetString(kTokenKey, fmt::format("demo-token-{:016x}", Random().Next()));
             Preferences::Save();
             done({.rawResult = JsonText({{"access_token", Preferences::GetString(kTokenKey)}})});
         }});
}

void DemoSocialNetwork::LogOut() {
    Preferences::DeleteKey(kLoggedInKey);
    Preferences::DeleteKey(kTokenKey);
    Preferences::Save();
}

std::string DemoSocialNetwork::Picture(std::string_view name) const {
    return engine::JoinUrl(_pictureServer, fmt::format("pictures/friends/{}.svg", name));
}

// Answers the few queries it knows, by matching their text, and reports an error for the rest.
// `done` is called before the method returns, in contrast to the methods that open a sheet.
void DemoSocialNetwork::GraphGet(const std::string& query, Delegate<const SocialResult&> done) {
    if (!IsLoggedIn()) return done({.error = "Nobody is logged in"});
    const Json me = {{"id", kUserId},
                     {"name", kName},
                     {"email", "riley@demo.invalid"},
                     {"picture", {{"data", {{"url", Picture("demo")}}}}}};
    // A prefix match, because further text may follow "picture" in the query. The shorter queries
    // below must match exactly.
    if (query.starts_with("/me?fields=id,name,email,picture")) return done(Answer(me));
    if (query == "/me") return done(Answer({{"id", kUserId}, {"name", kName}}));
    if (query == "/me?fields=email") return done(Answer({{"id", kUserId}, {"email", me["email"]}}));
    if (query == "/me/permissions") {
        Json granted = Json::array();
        for (const std::string& permission : kGranted) {
            granted.push_back({{"permission", permission}, {"status", "granted"}});
        }
        return done(Answer({{"data", granted}}));
    }
    // Looks for a picture query: "/demo-friend-ava/picture?type=large" splits into an empty part,
    // the user and "picture?type=large", which is why three parts are expected and the user is the
    // second.
    const std::vector<std::string> parts = Split(query, "/");
    if (parts.size() == 3 && parts[2].starts_with("picture")) {
        const std::string& user = parts[1];
        const auto found = kFriendPictures.find(user);
        if (user == kUserId || found != kFriendPictures.end()) {
            // `found` may be the end iterator when the user is the demo account itself, so it is
            // read only in the other case, where the condition above has shown that it points to a
            // friend.
            const std::string url = Picture(user == kUserId ? "demo" : found->second);
            return done(Answer({{"data", {{"url", url}}}}));
        }
    }
    // Only the path: a picture's query carries the access token.
    done({.error = "The demo network does not know " + query.substr(0, query.find('?'))});
}

// Nothing is delivered: the recipients are counted for the message and echoed in the result. They
// are captured by copy, since the caller's vector may be gone when the answer comes.
void DemoSocialNetwork::AppRequest(const std::string& message, const std::vector<std::string>& recipients,
                                   const std::string&, const std::string& title, Delegate<const SocialResult&> done) {
    Ask("RequestSheet",
        fmt::format("{}\n{}\nTo {} demo friends; nobody outside this computer hears of it.", title, message,
                    recipients.size()),
        {this, [done, recipients](bool agreed) {
             // A refusal is told through the raw result and the dictionary; the `cancelled` field,
             // which login and invitation set, stays at its default here.
             if (!agreed)
                 return done({.rawResult = R"({"cancelled":true})", .resultDictionary = {{"cancelled", "true"}}});
             // The mask keeps the low 32 bits, so the id always ends in exactly eight hexadecimal
             // digits.
             const std::string id = fmt::format("demo-request-{:08x}", Random().Next() & 0xFFFFFFFF);
             done(
                 {.rawResult = JsonText({{"request", id}, {"to", recipients}}), .resultDictionary = {{"request", id}}});
         }});
}

void DemoSocialNetwork::AppInvite(const std::string&, const std::string&, Delegate<const SocialResult&> done) {
    Ask("InviteSheet", "Invite your demo friends to play?\nThe invitation stays on this computer.",
        {this, [done](bool agreed) {
             done(agreed ? SocialResult{.rawResult = R"({"didComplete":true})"}
                         : SocialResult{.cancelled = true, .rawResult = R"({"cancelled":true})"});
         }});
}

bool DemoGamesService::IsAuthenticated() const {
    return Preferences::GetInt(kSignedInKey) == 1;
}

std::string DemoGamesService::UserId() const {
    return IsAuthenticated() ? kUserId : "";
}

// Someone already signed in gets true at once and sees no sheet. Otherwise the flag is written
// before `done` runs, so the callback can report scores straight away.
void DemoGamesService::Authenticate(Delegate<bool> done) {
    if (IsAuthenticated()) return done(true);
    const Ref<SystemSheet> sheet =
        SystemSheet::Open("StandIn/SignInSheet", {this, [done](const std::string& choice) {
                                                      if (choice == "yes") Preferences::SetInt(kSignedInKey, 1);
                                                      Preferences::Save();
                                                      done(choice == "yes");
                                                  }});
    sheet->SetText("Message", "Sign in to keep achievements and best scores?\nThey stay on this computer.");
}

void DemoGamesService::SignOut() {
    Preferences::DeleteKey(kSignedInKey);
    Preferences::Save();
}

void DemoGamesService::ReportProgress(const std::string& achievementId, double progress, Delegate<bool> done) {
    if (!IsAuthenticated()) return done(false);
    Json achievements = Kept(kAchievementsKey);
    // Progress never falls: after 40, a report of 25 leaves 40. An achievement without an entry
    // starts from 0.
    achievements[achievementId] = std::max(achievements.value(achievementId, 0.0), progress);
    Keep(kAchievementsKey, achievements);
    done(true);
}

void DemoGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, Delegate<bool> done) {
    if (!IsAuthenticated()) return done(false);
    Json scores = Kept(kScoresKey);
    // Keeps the best score: after 900, a report of 700 changes nothing. The typed zero makes
    // `value` return a 64-bit number, which std::max needs because both its arguments must have
    // one type. A first score below zero is kept as 0.
    scores[leaderboardId] = std::max(scores.value(leaderboardId, std::int64_t{0}), score);
    Keep(kScoresKey, scores);
    done(true);
}

void DemoGamesService::Show(std::string_view heading, const std::string& list) {
    // A session that ended elsewhere cannot open the service's screens.
    if (!IsAuthenticated()) return showUiStatus(ShowUiStatus::NotAuthorized);
    const Ref<SystemSheet> sheet =
        SystemSheet::Open("StandIn/GamesSheet", {this, [this](const std::string& choice) {
                                                     // Any choice but "signout" means that the player
                                                     // just closed the screen.
                                                     if (choice != "signout") {
                                                         return showUiStatus(ShowUiStatus::UserClosed);
                                                     }
                                                     // The stored flag goes first, so whoever listens to
                                                     // signedOut or showUiStatus already finds
                                                     // IsAuthenticated false.
                                                     SignOut();
                                                     signedOut();
                                                     showUiStatus(ShowUiStatus::NotAuthorized);
                                                 }});
    sheet->SetText("Heading", std::string(heading));
    sheet->SetText("List", list);
}

// The list is made into text before the sheet opens, so progress reported while it is open does
// not show.
void DemoGamesService::ShowAchievementsUI() {
    Show("Demo games service: achievements", Lines(Kept(kAchievementsKey), "No achievement yet.\nPlay on!"));
}

void DemoGamesService::ShowLeaderboardUI() {
    Show("Demo games service: best scores", Lines(Kept(kScoresKey), "No score reported yet."));
}

// Both services are static objects, and SetDemoPictureServer reaches the same network object, so
// the address can be set before or after mounting.
void MountSocialStandIns() {
    Social::Mount(Static<DemoSocialNetwork>(), Static<DemoGamesService>());
}

void SetDemoPictureServer(std::string address) {
    Static<DemoSocialNetwork>().SetPictureServer(std::move(address));
}

}  // namespace glitzway::standin
