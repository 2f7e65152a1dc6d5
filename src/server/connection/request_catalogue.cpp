/*
 * Describes every call of `RequestType` as a method, a path with its query, and a body where there
 * is one. `SendRequest` calls `BuildRequest`, which reads the player's id and the sync watermarks
 * at that moment and picks the matching case; sending, headers and retries are left to the
 * handler. The meaning of `data` depends on the type: a body for some, and an event's id, another
 * id or a push token for others. Values that should not be logged in full are put in place after
 * the request has been made, or have a shorter logged form.
 */
#include <stdexcept>

#include "data/events/event_state_model.h"
#include "data/profile/social_state_model.h"
#include "server/connection/connection_handler.h"
#include "server/connection/player_identity.h"
#include "util/text/string_extensions.h"

namespace glitzway::server {
namespace {

constexpr int kLoggedUploadLength = 100;

// The path is built twice, first with a blank social token and then with the real one, because the
// path is also what the log shows.
ServerRequest ConnectToNetworkRequest(const std::string& playerId, const SocialConnectData& login) {
    auto path = [&](std::string_view socialToken) {
        return RequestPath({"players", playerId, "socialstate"}, {{"type", engine::EnumName(login.network)},
                                                                  {"id", login.userId},
                                                                  {"socialToken", socialToken},
                                                                  {"playerName", login.userName},
                                                                  {"playerEmail", login.email},
                                                                  {"playerImage", login.photoUrl}});
    };
    const std::string name = "ConnectToNetworkRequest";
    // A first connection is a POST with a short fixed body; a later one is a GET with the same
    // path and query.
    ServerRequest request = login.firstTimeConnect ? ServerRequest::Post(name, path(""), "FirstTimeConnect")
                                                   : ServerRequest::Get(name, path(""));
    // Replaces only the path that is sent. `Prepare` logs `loggedPath`, which this leaves alone,
    // so setting the token any earlier would bring it into the log.
    request.path = path(login.userToken);
    return request;
}

ServerRequest UploadConfigData(const std::string& tableName, const std::string& rows) {
    auto request = ServerRequest::Post("UploadConfigDataRequest", RequestPath({"admin", "gamedata", tableName}), rows);
    // An upload may hold a whole table, so the log gets its beginning, while `rows` is still sent
    // in full.
    request.loggedBody = util::StringExtensions::FirstCharacters(rows, kLoggedUploadLength);
    return request;
}

// The push token is handled like the social token above: blank in the path that the request is
// made with, and real in the one that is sent.
ServerRequest PushTokenRequest(const std::string& playerId, const std::string& pushToken) {
    auto path = [&](std::string_view token) {
        return RequestPath({"players", playerId, "pushToken"}, {{"registerToken", token}});
    };
    ServerRequest request = ServerRequest::Get("GetTokenRequest", path(""));
    request.path = path(pushToken);
    return request;
}

}  // namespace

// The names must follow the enum's numbers, which skip 4: `GetData` and `SyncData` are 2 and 3,
// `ConnectToSocialNetwork` is named by itself at 5, and the last list runs from 6 to 16. A new
// type has to be added at the same place in both. `SendRequest` uses these names to log retries.
void DescribeEnum(engine::EnumNames<ConnectionHandler::RequestType>& names) {
    names("Login", ConnectionHandler::RequestType::Login);
    names.InOrder({"GetData", "SyncData"});
    names("ConnectToSocialNetwork", ConnectionHandler::RequestType::ConnectToSocialNetwork);
    names.InOrder({"GetVersion", "GetAvatar", "UploadConfig", "GetRelationshipsScores", "PushNotificationData",
                   "GetServerTime", "RefreshRelationships", "EventSystemRegistration", "GetTopLeaderboardRequest",
                   "GetRankAndNeighboursRequest", "GetCountry"});
}

ServerRequest ConnectionHandler::BuildRequest(RequestType type, const std::string& data,
                                              const SocialConnectData& socialConnectData,
                                              const std::string& uploadTableName) const {
    using namespace SyncKeys;
    // Read anew for each request, so one built after a player switch has stored its id goes out
    // for the new player.
    const std::string player = StoredPlayerId();
    // Here `data` is the event's id, which also finds the player's bucket. For event "7" and
    // bucket 3, the "top" view has the segments events, 7, bucket, 3, leaderboard, top.
    auto leaderboardPath = [&](std::string_view view, Query query) {
        const std::string bucket = std::to_string(_eventStateModel->GetPlayerBucket(data));
        return RequestPath({"events", data, "bucket", bucket, "leaderboard", view}, query);
    };

    switch (type) {
        // On a device with no stored id, `player` is `kNewPlayerId`, so the same call serves a
        // first login and a returning player.
        case RequestType::Login:
            return ServerRequest::Post(
                "LoginRequest", RequestPath({"players", "login"}, {{"playerId", player}, {"platform", "Android"}}));
        // The watermarks tell the server what this device has already seen. The query says
        // "lastSharedUpdate" where the database's key is "lastSharedStateUpdate", so the two names
        // can't be swapped.
        case RequestType::GetData:
            return ServerRequest::Get(
                "GetDataRequest", RequestPath({"players", player},
                                              {{"lastStateUpdate", SyncInfo(kLastStateUpdate)},
                                               {"lastConfigUpdate", SyncInfo(kLastConfigUpdate)},
                                               {"lastSharedUpdate", SyncInfo(kLastSharedStateUpdate)},
                                               // The old player's progress is no measure of the new one's.
                                               {"maxProgress", IsSwitchingPlayer() ? "0" : SyncInfo(kMaxProgress)}}));
        // Has the same path as `GetData` but is a POST with the state in its body. It sends no
        // config watermark.
        case RequestType::SyncData:
            return ServerRequest::Post(
                "SaveRequest",
                RequestPath({"players", player}, {{"lastStateUpdate", SyncInfo(kLastStateUpdate)},
                                                  {"lastSharedUpdate", SyncInfo(kLastSharedStateUpdate)},
                                                  {"maxProgress", SyncInfo(kMaxProgress)}}),
                data);
        case RequestType::ConnectToSocialNetwork: return ConnectToNetworkRequest(player, socialConnectData);
        case RequestType::GetVersion: return ServerRequest::Get("GetVersionRequest", "version");
        // The avatar is looked up by the id in `data`, not by this device's player.
        case RequestType::GetAvatar:
            return ServerRequest::Get("GetAvatarRequest", RequestPath({"players", data, "avatar"}));
        case RequestType::UploadConfig: return UploadConfigData(uploadTableName, data);
        case RequestType::GetRelationshipsScores:
            // The server spells it so.
            return ServerRequest::Get("GetRelationshipsScoresRequest",
                                      RequestPath({"players", player, "realtionshipsScore", data}));
        case RequestType::PushNotificationData: return PushTokenRequest(player, data);
        case RequestType::GetServerTime: return ServerRequest::Get("GetServerTime", "serverTime");
        case RequestType::RefreshRelationships:
            return ServerRequest::Post("RefreshRelationshipsRequest",
                                       RequestPath({"players", player, "refreshRelationships"}));
        // `data` names the event. The player's name comes from the injected social model, so this
        // case can't work on a handler that was set up through `Init` alone.
        case RequestType::EventSystemRegistration:
            return ServerRequest::Post(
                "RegisterEventRequest",
                RequestPath({"events", data, "players", player}, {{"playerName", _socialStateModel->GetPlayerName()}}));
        case RequestType::GetTopLeaderboardRequest:
            return ServerRequest::Get("TopEventLeaderboardRequest", leaderboardPath("top", {}));
        case RequestType::GetRankAndNeighboursRequest:
            // The score goes along as text in the query, so a score of 1200 is sent as "1200".
            return ServerRequest::Get(
                "RankAndNeighboursRequest",
                leaderboardPath("neighbors", {{"score", std::to_string(_eventStateModel->GetEventScore(data))}}));
        case RequestType::GetCountry: return ServerRequest::Get("GetCountryRequest", "country");
    }
    // Reached by a number that has no case, such as 4. The exception leaves `SendRequest` itself,
    // before there is a routine, so the callback is not called.
    throw std::invalid_argument(fmt::format("there is no request of type {}", type));
}

}  // namespace glitzway::server
