/*
 * Serves the team routes from two tables of the store: the teams, which the server owns, and one
 * membership row per player. Teams fills an empty table before it reads, and both it and Members
 * parse whole tables and sort them by score; the other reads narrow those lists. Records passed
 * around are parsed copies, so a change lasts only once StoreTeam or StoreMember puts it back.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

/// Each team's record, owned by the server.
constexpr const char* kTeams = "teams";
/// A player's one membership, always under the id `kMembership`.
constexpr const char* kMembers = "team_members";
constexpr const char* kMembership = "team";
// Ids made by FoundTeam start with "t", so no team can have this one. Only Join gives it a
// meaning; Team answers it with 404.
constexpr std::string_view kAnyTeam = "0";
constexpr std::size_t kTopLength = 3;

void StoreTeam(const Call& call, const Json& team) {
    call.store.Put({ServerStore::kNobody, kTeams, team.at("id").get<std::string>(), engine::JsonText(team),
                    ServerTimeText(call.now)});
}

// The row belongs to the member's own player id, which must be a number here. As the row id is
// fixed, joining a second team replaces the first membership.
void StoreMember(const Call& call, const Json& member) {
    call.store.Put({member.at("id").get<std::int64_t>(), kMembers, kMembership, engine::JsonText(member),
                    ServerTimeText(call.now)});
}

Json FoundTeam(const Call& call, const std::string& name, const std::string& country, int score) {
    // With three teams stored the next is "t4". This stays unique because the store offers no way
    // to remove a row; with removal, a count could name a living team and overwrite it.
    const std::string id = fmt::format("t{}", call.store.RowsIn(kTeams).size() + 1);
    Json team = {{"id", id}, {"teamInfo", {{"id", id}, {"name", name}, {"countryId", country}}}, {"score", score}};
    StoreTeam(call, team);
    return team;
}

Json BestFirst(const std::vector<StoredRow>& rows) {
    Json records = Json::array();
    for (const StoredRow& row : rows) records.push_back(engine::ParseJson(row.data));
    std::stable_sort(records.begin(), records.end(),
                     [](const Json& a, const Json& b) { return a.at("score") > b.at("score"); });
    return records;
}

template <class Test>
Json Where(const Json& records, Test test) {
    Json kept = Json::array();
    std::copy_if(records.begin(), records.end(), std::back_inserter(kept), test);
    return kept;
}

/// A new server starts with a few.
Json Teams(const Call& call) {
    // Even a plain read may write here. The three get "t1" to "t3", and the table is never empty
    // afterwards, so Join may take the last element unchecked.
    if (call.store.RowsIn(kTeams).empty()) {
        FoundTeam(call, "Indie Darlings", "GB", 48000);
        FoundTeam(call, "Stunt Doubles", "US", 36500);
        FoundTeam(call, "Matinee Idols", "FR", 21000);
    }
    return BestFirst(call.store.RowsIn(kTeams));
}

Json Team(const Call& call) {
    for (const Json& team : Teams(call)) {
        if (team.at("id") == call["team"]) return team;
    }
    throw Refusal{404, "There is no such team"};
}

// An unknown team gives an empty list, not a 404.
Json Members(const Call& call) {
    return Where(BestFirst(call.store.RowsIn(kMembers)),
                 [&](const Json& member) { return member.at("teamInfo").at("id") == call["team"]; });
}

Json Search(const Call& call) {
    const std::string prefix = engine::ToLower(call["query"]);
    return Where(Teams(call), [&](const Json& team) {
        return engine::ToLower(team.at("teamInfo").at("name").get<std::string>()).starts_with(prefix);
    });
}

Json TopIds(const Json& records) {
    Json ids = Json::array();
    for (std::size_t i = 0; i < std::min(kTopLength, records.size()); ++i) {
        const Json& id = records[i].at("id");
        // Team ids are strings but member ids are numbers, so a member 12 becomes "12" and both
        // lists hold text.
        ids.push_back(id.is_string() ? id : Json(engine::JsonText(id)));
    }
    return ids;
}

Json AddTeam(const Call& call) {
    call.SenderOrGuest();
    // Called for its seeding alone. Were the new team stored first, the table would no longer be
    // empty and the starting teams would never appear.
    Teams(call);
    const Json info = call.Body().at("teamInfo");
    return FoundTeam(call, info.at("name").get<std::string>(), info.value("countryId", ""), 0);
}

Json Join(const Call& call) {
    // The list is sorted best first, so its last team is the one with the lowest score: on a new
    // server "Matinee Idols" with 21000.
    const Json team = call["team"] == kAnyTeam ? Teams(call).back() : Team(call);
    Json member = {{"teamInfo", team.at("teamInfo")},
                   {"id", call.SenderOrGuest()},
                   {"score", 0},
                   {"playerName", call["playerName"]},
                   {"playerImage", call["playerImage"]}};
    StoreMember(call, member);
    return member;
}

void AddTo(Json& record, std::int64_t points) {
    constexpr std::int64_t kMostScore = std::numeric_limits<int>::max();
    // Points are capped before the addition, so the 64-bit sum cannot overflow, and the result is
    // capped again: 2147483600 plus 100 stays at 2147483647.
    record["score"] = std::min(record.at("score").get<std::int64_t>() + std::min(points, kMostScore), kMostScore);
}

Json AddScore(const Call& call) {
    const std::int64_t player = call.SenderOrGuest();
    // A negative score counts as 0, so nobody can lower a team's total.
    const std::int64_t points = std::max<std::int64_t>(call.Number("score"), 0);
    Json own = Where(Members(call), [&](const Json& member) { return member.at("id") == player; });
    if (own.empty()) throw Refusal{400, "The player is not in this team"};

    Json team = Team(call);
    AddTo(team, points);
    AddTo(own.front(), points);
    StoreTeam(call, team);
    StoreMember(call, own.front());
    return {{"score", team.at("score")}};
}

}  // namespace

void AddTeamRoutes(Routes& routes) {
    routes.Get("teams", Search);
    routes.Post("teams", AddTeam);
    routes.Get("teams/leaderboard", Teams);
    routes.Get("teams/{team}", Team);
    routes.Get("teams/{team}/leaderboard", Members);
    routes.Get("teams/{team}/top", [](const Call& call) {
        return Json{{"topPlayers", TopIds(Members(call))}, {"topTeams", TopIds(Teams(call))}};
    });
    routes.Post("teams/{team}/players", Join);
    routes.Post("teams/{team}/score", AddScore);
}

}  // namespace glitzway::standin
