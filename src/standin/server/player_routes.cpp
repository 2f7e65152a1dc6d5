#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

/// The table of the records that a player has one of. The tables of lists all end in `kListPostfix`.
constexpr std::string_view kStateTable = "state";
constexpr std::string_view kListPostfix = "_state";
/// The configuration that a developer has uploaded, which every player downloads.
constexpr std::string_view kConfigPostfix = "_config";

Json Login(const Call& call) {
    const std::int64_t id = call.Number("playerId");
    const std::optional<PlayerRecord> player =
        id == 0 ? call.store.AddPlayer(ServerTimeText(call.now)) : call.store.FindPlayer(id);
    if (!player) RefuseUnknownPlayer();
    return {{"playerId", player->id}, {"token", player->token}};
}

/// What a download and an upload both answer. A player's best progress never falls.
Json Watermarks(const Call& call, std::int64_t playerId) {
    const PlayerRecord player = call.store.FindPlayer(playerId).value();
    const int maxProgress = std::max(player.maxProgress, engine::ParseInt(call["maxProgress"]).value_or(0));
    if (maxProgress != player.maxProgress) call.store.SetMaxProgress(playerId, maxProgress);

    const std::string now = ServerTimeText(call.now);
    return {{"lastStateUpdate", now},
            {"lastSharedStateUpdate", now},
            {"createdDate", player.createdDate},
            {"maxProgress", maxProgress}};
}

Json Download(const Call& call) {
    const std::int64_t player = call.Player();
    Json answer = Watermarks(call, player);
    answer["lastConfigUpdate"] = ServerTimeText(call.now);

    // A row as old as the watermark is the device's own upload, and must not undo what was played since.
    for (const StoredRow& row : call.store.RowsOf(player)) {
        if (row.table == kStateTable && row.updated > call["lastStateUpdate"]) {
            answer["playerData"][row.id] = engine::ParseJson(row.data);
        } else if (row.table.ends_with(kListPostfix) && row.updated > call["lastSharedUpdate"]) {
            answer["listStateData"][row.table].push_back(engine::ParseJson(row.data));
        }
    }
    for (const StoredRow& row : call.store.RowsOf(ServerStore::kNobody)) {
        if (row.table.ends_with(kConfigPostfix) && row.updated > call["lastConfigUpdate"]) {
            answer["gameData"][row.table].push_back(engine::ParseJson(row.data));
        }
    }
    // Friends come with every download, since no other brings them.
    answer["listStateData"]["relationship_state"] = DemoFriendRows(call);
    for (const Json& request : RequestsTo(call, player, call["lastSharedUpdate"])) {
        answer["listStateData"]["request_state"].push_back(request);
    }
    return answer;
}

Json Upload(const Call& call) {
    const std::int64_t player = call.Player();
    const std::string now = ServerTimeText(call.now);
    auto put = [&](std::string_view table, const std::string& id, const Json& row) {
        if (!row.is_object()) throw Refusal{400, "A row is not an object"};
        call.store.Put({player, std::string(table), id, engine::JsonText(row), now});
    };

    const Json body = call.Body();
    for (const auto& [stateId, record] : body.at("playerData").items()) put(kStateTable, stateId, record);

    const Json lists = body.value("listStateData", Json::object());
    for (const auto& [table, rows] : lists.items()) {
        if (!table.ends_with(kListPostfix)) throw Refusal{400, "That is no table of the player's"};
        for (const Json& row : rows) {
            const Json& id = row.at("id");
            put(table, id.is_string() ? id.get<std::string>() : engine::JsonText(id), row);
        }
    }

    Json answer = Watermarks(call, player);
    answer["serverTime"] = now;
    return answer;
}

}  // namespace

void AddPlayerRoutes(Routes& routes) {
    routes.Post("players/login", Login);
    routes.Get("players/{player}", Download);
    routes.Post("players/{player}", Upload);
}

}  // namespace glitzway::standin
