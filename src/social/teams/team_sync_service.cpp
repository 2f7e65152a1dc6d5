/*
 * Turns the game's calls about teams into server requests and gives each caller a promise for the
 * answer. Every request goes through `Ask`, which parses the response and checks that it is whole
 * before settling the promise; `AskWithCountry` waits for the country lookup first. The team state
 * model ties the calls together: `JoinTeam` hands it the new state, and later calls take the
 * player's team from it or refuse to run without one. Scores that come back are stored in the
 * preferences and announced by a signal before the caller hears of them.
 */
#include "social/teams/team_sync_service.h"

#include "core/dispatch/routine_runner.h"
#include "data/clock/server_time.h"
#include "data/parameters/general_parameter_config_model.h"
#include "server/connection/read_answer.h"
#include "server/region/regional_service.h"
#include "social/teams/team_state_model.h"
#include "util/logging/string_logging_extensions.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::social {
namespace {

using engine::Promise;
using server::RequestResult;
namespace Prefs = util::ZefoPlayerPrefs;

constexpr std::string_view kTeamScoreKey = "TeamScore";
constexpr const char* kAnyTeam = "0";
// `RefreshTopIds` rejects with this text too, not only the score update.
constexpr const char* kNoTeam = "Error : Attempted to update team score before a team was joined";

struct TeamScore {
    void Describe(engine::Fields& fields) { fields("score", score); }

    // Optional, so that an answer without a score can be told from a real score of 0.
    std::optional<int> score;
};

/// An answer that something is stored from must really hold it.
bool IsWhole(const auto& /*answer*/) {
    return true;
}
// The overloads for exact types win over the generic one above. Lists and `TopData` fall to the
// generic one, so an empty list of teams is a good answer.
bool IsWhole(const TeamScore& answer) {
    return answer.score.has_value();
}
bool IsWhole(const TeamStateData& answer) {
    return !answer.teamInfo.id.empty();
}
bool IsWhole(const TeamData& answer) {
    return !answer.id.empty();
}

void Log(std::string_view message) {
    using namespace util::StringLoggingExtensions;
    engine::Console().Log(Bold(Colored("TeamSyncService", util::Colors::teal)), message);
}

/// Midnight for a text that is no "06:00:00".
engine::TimeSpan ParseTimeOfDay(const std::string& text) {
    // The date only completes the text for the parser and is dropped again by `timeOfDay`.
    return engine::DateTime::Parse("2000-01-01T" + text).value_or(engine::DateTime()).timeOfDay();
}

}  // namespace

void TeamSyncService::Inject(engine::Injector& inject) {
    inject(_connectionHandler, _teamStateModel, _routineRunner, _regionalService, _serverTime, _generalParameters);
    inject(_teamScoreUpdatedSignal);
}

// Needs the injected parameters, so it must run after `Inject`. The reset time is read once here
// and then kept.
void TeamSyncService::PostConstruct() {
    _resetTime = ParseTimeOfDay(_generalParameters->GetString("TeamsResetTime", "00:00:00"));
}

template <class Answer>
Promise<Answer> TeamSyncService::Ask(Type type, const Arguments& arguments, std::string_view operation,
                                     Promise<Answer> promise) {
    // `operation` is held as a view until the response arrives, so callers must pass a literal or
    // other text that lives as long. The copied promise shares its state with the one returned
    // below.
    auto onAnswer = [operation, promise](RequestResult result, const std::string& response) {
        Log(fmt::format("Handle{}Response (result={})\nresponse={}", operation, result, response));
        const std::optional<Answer> answer = server::ReadAnswer<Answer>(result, response);
        if (answer && IsWhole(*answer)) return promise.Resolve(*answer);
        // Reached for a failed request and for an answer that parses but is not whole. The reason
        // is the raw response, not an error text made here.
        promise.Reject(response);
    };
    _routineRunner->StartCoroutine(_connectionHandler->SendRequest(type, {this, onAnswer}, arguments));
    return promise;
}

template <class Answer>
Promise<Answer> TeamSyncService::AskWithCountry(Type type, bool flag, std::string_view operation) {
    // Made before the lookup, because the caller needs a promise at once. The same promise is
    // passed on to `Ask`, so either a failed lookup or the server's answer settles it.
    Promise<Answer> promise;
    auto ask = [=, this](const std::string& countryCode) {
        Log("CountryCode :" + countryCode);
        // The team data is built when the country has arrived, so the request carries the team the
        // player has then, not at the time of the call.
        Ask(type, {.teamData = CreateTeamData(), .flag = flag}, operation, promise);
    };
    _regionalService->GetCountryCode().Then({this, ask}).Catch([promise](const std::string& why) {
        promise.Reject(why);
    });
    return promise;
}

Promise<std::vector<TeamData>> TeamSyncService::GetTeamsByName(const std::string& namePrefix) {
    return Ask<std::vector<TeamData>>(Type::GetTeamsByName, {.name = namePrefix}, "GetTeamsByName");
}

Promise<std::vector<TeamData>> TeamSyncService::GetTopTeams(bool calcRankChanges) {
    return AskWithCountry<std::vector<TeamData>>(Type::GetTeamLeaderboard, calcRankChanges, "GetTopTeams");
}

Promise<std::vector<TeamStateData>> TeamSyncService::GetTeamTopPlayers() {
    return Ask<std::vector<TeamStateData>>(Type::GetPlayersLeaderboard, {.teamData = CreateTeamData()},
                                           "GetTopPlayers");
}

Promise<data::TopData> TeamSyncService::RefreshTopIds() {
    if (!_teamStateModel->PlayerHasATeam()) return Promise<data::TopData>::Rejected(kNoTeam);
    return AskWithCountry<data::TopData>(Type::GetTop, false, "RefreshTopIds");
}

Promise<TeamStateData> TeamSyncService::JoinTeam(const std::string& teamId) {
    // An empty id is sent as "0". An answer without a team id is rejected by `IsWhole` and does
    // not reach the model.
    return Ask<TeamStateData>(Type::JoinTeam, {.teamData = {.id = teamId.empty() ? kAnyTeam : teamId}}, "JoinTeam")
        .Then({&*_teamStateModel, &TeamStateModel::SetState});
}

Promise<TeamData> TeamSyncService::GetTeamData(const std::string& teamId) {
    Promise<TeamData> promise;
    Ask<TeamData>(Type::GetTeam, {.teamData = {.id = teamId}}, "GetTeamData")
        .Then([this, promise](const TeamData& team) {
            NotifyTeamScoreIsUpdated(team.score);
            promise.Resolve(team);
        })
        .Catch([promise](const std::string&) { promise.Reject(std::to_string(Prefs::GetValue(kTeamScoreKey, 0))); });
    // A promise of its own is used because the rejection differs: it carries the last stored score
    // as text, such as "120", or "0" if none was stored.
    return promise;
}

Promise<int> TeamSyncService::UpdateTeamScore(int scoreToAdd) {
    if (!_teamStateModel->PlayerHasATeam()) return Promise<int>::Rejected(kNoTeam);
    Promise<int> promise;
    Ask<TeamScore>(Type::UpdateScore, {.score = scoreToAdd}, "UpdateTeamScore")
        .Then([this, promise](const TeamScore& answer) {
            // Dereferencing is fine here because `IsWhole` has rejected answers without a score.
            // The server's number is stored, not `scoreToAdd`.
            NotifyTeamScoreIsUpdated(*answer.score);
            promise.Resolve(*answer.score);
        })
        .Catch([promise](const std::string& why) { promise.Reject(why); });
    return promise;
}

engine::TimeSpan TeamSyncService::TimeUntilNextTeamScoreReset() {
    const engine::TimeSpan sinceMidnight = _serverTime->GetLocalTime().ToUtc().timeOfDay();
    // With a reset at 06:00, 05:00 gives 1 hour, and 07:00 gives -1 hour plus a day, so 23 hours.
    // At exactly 06:00 the result is zero.
    return _resetTime - sinceMidnight + engine::TimeSpan::FromDays(sinceMidnight > _resetTime ? 1 : 0);
}

TeamData TeamSyncService::CreateTeamData() const {
    return {.id = _teamStateModel->GetTeamId(), .teamInfo = {.countryId = _teamStateModel->GetTeamCountry()}};
}

void TeamSyncService::NotifyTeamScoreIsUpdated(int teamScore) {
    // Stored before the signal, so a listener that reads the preference finds the new score.
    Prefs::SetValue(kTeamScoreKey, teamScore);
    _teamScoreUpdatedSignal->Dispatch(teamScore);
}

}  // namespace glitzway::social
