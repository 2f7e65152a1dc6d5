/*
 * Keeps the standings of events and answers with slices of their leaderboards. Registering stores
 * a row for the player under the event's id, and asking for the neighbours raises that row's
 * score. A leaderboard is put together afresh for each request, from the fixed rivals and the
 * stored rows of that event, and is then sorted. Ranks come from places in that sorted list and
 * are not stored.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

/// One row for each event that a player has joined, holding a `Standing`.
constexpr const char* kEntries = "event_entries";
/// Everybody shares one leaderboard.
constexpr int kBucket = 1;
constexpr std::size_t kTopLength = 10;
constexpr std::size_t kNeighboursEachSide = 2;

struct Standing {
    Json ToJson() const { return {{"playerName", playerName}, {"score", score}}; }
    // The player's id comes from the row's key, since `ToJson` leaves it out. A missing field
    // throws, which `Routes::Answer` turns into a 400.
    static Standing From(const StoredRow& entry) {
        const Json json = engine::ParseJson(entry.data);
        return {entry.player, json.at("playerName").get<std::string>(), json.at("score").get<std::int64_t>()};
    }

    std::int64_t playerId;
    std::string playerName;
    std::int64_t score;
};

/// So that a lone player has somebody to beat.
std::vector<Standing> Rivals() {
    // These are never stored. A lone player who has just joined with 0 points therefore ranks
    // sixth. `Neighbours` takes the first standing with the player's id, so no player may share
    // one of these ids.
    return {{900001, "Velvet Vega", 24000},
            {900002, "Dash Marlowe", 15500},
            {900003, "Pippa Spotlight", 9000},
            {900004, "Otto Reel", 4200},
            {900005, "Juno Encore", 1500}};
}

void Store(const Call& call, const Standing& standing) {
    call.store.Put(
        {standing.playerId, kEntries, call["event"], engine::JsonText(standing.ToJson()), ServerTimeText(call.now)});
}

std::optional<Standing> FindStanding(const Call& call, std::int64_t player) {
    const std::optional<StoredRow> entry = call.store.Find(player, kEntries, call["event"]);
    return entry ? std::optional(Standing::From(*entry)) : std::nullopt;
}

/// The best first.
std::vector<Standing> Leaderboard(const Call& call) {
    std::vector<Standing> standings = Rivals();
    // The store selects by table alone, so this loop sees the rows of all events and keeps those
    // of the one asked for.
    for (const StoredRow& entry : call.store.RowsIn(kEntries)) {
        if (entry.id == call["event"]) standings.push_back(Standing::From(entry));
    }
    // Being stable, the sort leaves rivals ahead of players with an equal score, and earlier rows
    // ahead of later ones.
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

// `end` may lie past the list and is cut to its size. The rank counts from the top of the whole
// list, not from `begin`.
Json Rows(const std::vector<Standing>& standings, std::size_t begin, std::size_t end) {
    Json rows = Json::array();
    for (std::size_t i = begin; i < std::min(end, standings.size()); ++i) {
        const auto& [playerId, playerName, score] = standings[i];
        rows.push_back({{"playerId", playerId}, {"score", score}, {"rank", i + 1}, {"playerName", playerName}});
    }
    return rows;
}

Json Register(const Call& call) {
    // A guest has no token to check, so only other ids go through `Player`.
    const std::int64_t player = call.Number("player") == kGuest ? kGuest : call.Player();
    const std::optional<Standing> earlier = FindStanding(call, player);
    // Joining again takes the new name but keeps the score.
    const Standing standing{player, call["playerName"], earlier ? earlier->score : 0};
    Store(call, standing);
    return {{"id", call["event"]},
            {"score", standing.score},
            {"playerName", standing.playerName},
            {"bucket", kBucket},
            {"isConcluded", false}};
}

/// This is also where the server hears of a player's score.
Json Neighbours(const Call& call) {
    std::optional<Standing> own = FindStanding(call, call.SenderOrGuest());
    if (!own) throw Refusal{400, "The player has not joined this event"};
    // A GET's transaction starts as a read, so the write below can lose a race and the whole
    // handler run again. Taking the larger score makes a repeat give the same result.
    own->score = std::max(own->score, call.Number("score"));
    Store(call, *own);

    const std::vector<Standing> standings = Leaderboard(call);
    const std::size_t place = std::ranges::find(standings, own->playerId, &Standing::playerId) - standings.begin();
    // The subtraction is unsigned, so it must not pass zero. At place 1 it gives 1 - 1 = 0, and
    // rows 0 to 3 are sent; at place 5 of six it gives 3, and rows 3 to 5 are sent.
    const std::size_t first = place - std::min(place, kNeighboursEachSide);
    return {{"neighborsLeaderboard", Rows(standings, first, place + kNeighboursEachSide + 1)}, {"rank", place + 1}};
}

}  // namespace

void AddEventRoutes(Routes& routes) {
    routes.Post("events/{event}/players/{player}", Register);
    routes.Get("events/{event}/bucket/{bucket}/leaderboard/neighbors", Neighbours);
    routes.Get("events/{event}/bucket/{bucket}/leaderboard/top", [](const Call& call) {
        return Json{{"topLeaderboard", Rows(Leaderboard(call), 0, kTopLength)}};
    });
}

}  // namespace glitzway::standin
