/*
 * Turns each kind of team request into an HTTP method, a path and its query, and sends it with the
 * caller's response handler. One argument bundle serves all the kinds, and each case reads just
 * the parts that it needs.
 */
#include "social/teams/team_sync_connection_handler.h"

#include <nlohmann/json.hpp>

#include "data/profile/social_state_model.h"
#include "engine/base/text.h"
#include "social/teams/team_state_model.h"

namespace glitzway::social {
namespace {

using server::RequestPath;
using server::ServerRequest;

/// The server takes this body in ASCII, so every other character goes as an escape.
ServerRequest AddTeamRequest(std::string path, const TeamData& team) {
    const std::string body = engine::ToJson(team).dump(-1, ' ', true, engine::Json::error_handler_t::replace);
    ServerRequest request = ServerRequest::Post("AddTeamRequest", std::move(path), body);
    request.loggedBody = "";
    return request;
}

}  // namespace

void TeamSyncConnectionHandler::Inject(engine::Injector& inject) {
    ConnectionHandler::Inject(inject);
    inject(_teamStateModel);
}

engine::Coroutine TeamSyncConnectionHandler::SendRequest(TeamRequestType type, server::ResponseHandler callback,
                                                         const Arguments& arguments) const {
    return Send(BuildTeamRequest(type, arguments), callback);
}

ServerRequest TeamSyncConnectionHandler::BuildTeamRequest(TeamRequestType type, const Arguments& arguments) const {
    const TeamData& team = arguments.teamData;
    // Adds the player's name and picture to the query, read from the social state at the time of
    // the call. Creating and joining a team use it.
    auto pathWithPlayer = [this](std::initializer_list<std::string_view> segments) {
        return RequestPath(segments, {{"playerName", _socialStateModel->GetPlayerName()},
                                      {"playerImage", _socialStateModel->GetProfileImage().value}});
    };

    switch (type) {
        using enum TeamRequestType;
        case AddTeam: return AddTeamRequest(pathWithPlayer({"teams"}), team);
        case JoinTeam: return ServerRequest::Post("JoinTeamRequest", pathWithPlayer({"teams", team.id, "players"}));
        case GetTeamsByName:
            return ServerRequest::Get("GetTeamsByNameRequest", RequestPath({"teams"}, {{"query", arguments.name}}));
        case GetTeamLeaderboard:
            // The flag says whether rank changes are wanted and travels as text in the query.
            return ServerRequest::Get(
                "GetTopTeamsRequest",
                RequestPath({"teams", "leaderboard"}, {{"rankChange", engine::BoolText(arguments.flag)}}));
        case GetPlayersLeaderboard:
            return ServerRequest::Get("GetTopPlayersRequest", RequestPath({"teams", team.id, "leaderboard"}));
        case GetTop:
            // Needs the team's country as well as its id, so the caller must fill `teamInfo` too.
            return ServerRequest::Get("GetTopRequest",
                                      RequestPath({"teams", team.id, "top"}, {{"country", team.teamInfo.countryId}}));
        case GetTeam: return ServerRequest::Get("GetTeamRequest", RequestPath({"teams", team.id}));
        // Unlike the cases above, this takes the id from the player's own team state and ignores
        // `arguments.teamData`. A score of 250 goes in the query as "250", with no body.
        case UpdateScore:
            return ServerRequest::Post("UpdateScoreRequest",
                                       RequestPath({"teams", _teamStateModel->GetTeamId(), "score"},
                                                   {{"score", std::to_string(arguments.score)}}));
    }
    // Reached when no case handles the value, such as a new enumerator without a case of its own.
    throw std::invalid_argument("there is no such team request");
}

}  // namespace glitzway::social
