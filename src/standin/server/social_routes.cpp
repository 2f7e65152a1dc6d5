#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/net/url.h"
#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

/// Which player each network account belongs to, under "network:id". The server owns these rows.
constexpr const char* kSocialIds = "social_ids";
constexpr const char* kStateTable = "state";
constexpr const char* kSocialState = "socialState";
/// As the game numbers its asset types.
constexpr int kImageAsset = 0;

struct DemoFriend {
    std::int64_t playerId;
    std::string_view networkId;
    std::string_view name;
    std::string_view picture;
    int maxLevel;
    int topScore;
};

/// Everybody's friends. They never play, so their standing stays where it is.
constexpr std::array<DemoFriend, 4> kDemoFriends = {{
    {910001, "demo-friend-ava", "Ava Starling", "ava", 2, 2600},
    {910002, "demo-friend-milo", "Milo Flash", "milo", 3, 5400},
    {910003, "demo-friend-rosa", "Rosa Premiere", "rosa", 5, 9800},
    {910004, "demo-friend-theo", "Theo Cameo", "theo", 1, 900},
}};

/// "http://127.0.0.1:8080" of a request's address, so that pictures are fetched from wherever the server is.
std::string_view BaseOf(std::string_view url) {
    const std::size_t slash = url.find('/', url.find("//") + 2);
    return url.substr(0, slash == url.npos ? url.size() : slash);
}

std::string FriendPicture(const Call& call, std::string_view name) {
    return engine::JoinUrl(BaseOf(call.request.url), fmt::format("pictures/friends/{}.svg", name));
}

/// For `kSocialIds`.
std::string SocialKey(const Call& call) {
    if (call["type"].empty() || call["id"].empty()) throw Refusal{400, "A login needs a network and an id"};
    return call["type"] + ":" + call["id"];
}

std::optional<std::int64_t> OwnerOf(const Call& call, const std::string& key) {
    const std::optional<StoredRow> row = call.store.Find(ServerStore::kNobody, kSocialIds, key);
    if (!row) return std::nullopt;
    return engine::ParseJson(row->data).at("player").get<std::int64_t>();
}

/// The network's id field in the game's social state.
std::string_view IdField(std::string_view network) {
    if (network == "Facebook") return "facebookId";
    if (network == "GameCenter") return "gameCenterId";
    if (network == "PlayServices") return "googlePlayId";
    throw Refusal{400, "There is no such network"};
}

/// Tells which player the login belongs to, tying it to the caller's player, or to a new one, when it is new.
Json Connect(const Call& call) {
    const std::int64_t caller = call.Number("player") == kGuest ? call.SenderOrGuest() : call.Player();
    const std::string key = SocialKey(call);
    const std::string_view idField = IdField(call["type"]);

    std::optional<std::int64_t> owner = OwnerOf(call, key);
    // A player made for this login holds nothing yet: the device that logged in gives them its rows.
    bool madeForLogin = false;
    if (!owner) {
        madeForLogin = caller == kGuest;
        owner = caller != kGuest ? caller : call.store.AddPlayer(ServerTimeText(call.now)).id;
        call.store.Put({ServerStore::kNobody, kSocialIds, key, engine::JsonText(Json{{"player", *owner}}),
                        ServerTimeText(call.now)});
    }

    Json socialState = {{"playerId", std::to_string(*owner)}, {std::string(idField), call["id"]}};
    if (!call["playerName"].empty() && call["type"] == "Facebook") socialState["facebookName"] = call["playerName"];
    if (!call["playerEmail"].empty()) socialState["email"] = call["playerEmail"];
    if (!call["playerImage"].empty()) {
        socialState["profileImage"] = {{"id", "profile"}, {"assetType", kImageAsset}, {"value", call["playerImage"]}};
    }
    // The player's own social state holds what the login tells, so that a device that moves to this player finds it
    // in the player's rows.
    if (!madeForLogin) {
        const std::optional<StoredRow> stored = call.store.Find(*owner, kStateTable, kSocialState);
        Json row = stored ? engine::ParseJson(stored->data) : Json::object();
        row.update(socialState);
        call.store.Put({*owner, kStateTable, kSocialState, engine::JsonText(row), ServerTimeText(call.now)});
    }
    return {{"playerId", std::to_string(*owner)}, {"socialState", socialState}};
}

Json Scores(const Call& call) {
    Json answer = Json::array();
    if (call.Number("player") == kGuest) return answer;
    call.Player();
    const std::int64_t level = call.Number("level");
    Json scores = Json::array();
    for (const DemoFriend& friendRow : kDemoFriends) {
        // A friend has a score in each level reached, less in the later ones.
        if (level > friendRow.maxLevel) continue;
        scores.push_back({{"playerId", std::to_string(friendRow.playerId)},
                          {"score", friendRow.topScore * (friendRow.maxLevel - level + 2) / (friendRow.maxLevel + 1)}});
    }
    answer.push_back({{"id", call["level"]}, {"scores", scores}});
    return answer;
}

}  // namespace

Json DemoFriendRows(const Call& call) {
    Json rows = Json::array();
    for (const DemoFriend& friendRow : kDemoFriends) {
        rows.push_back(
            {{"id", std::to_string(friendRow.playerId)},
             {"socialNetworks", Json::array({{{"type", 1}, {"id", friendRow.networkId}}})},
             {"name", friendRow.name},
             {"progress", {{"maxLevel", friendRow.maxLevel}, {"topScore", friendRow.topScore}}},
             {"image",
              {{"id", "picture"}, {"assetType", kImageAsset}, {"value", FriendPicture(call, friendRow.picture)}}},
             {"requestCount", 0},
             {"timeFromLastRequest", ""}});
    }
    return rows;
}

Json RequestsTo(const Call& call, std::int64_t player, const std::string& since) {
    constexpr const char* kTable = "request_state";
    const std::string receiver = std::to_string(player);
    Json rows = Json::array();
    for (const StoredRow& row : call.store.RowsIn(kTable)) {
        if (row.player == player || row.updated <= since) continue;
        const Json request = engine::ParseJson(row.data);
        const bool toPlayer = request.contains("receiver") && request["receiver"] == receiver;
        if (!toPlayer || call.store.Find(player, kTable, row.id)) continue;
        rows.push_back(request);
    }
    return rows;
}

void AddSocialRoutes(Routes& routes) {
    routes.Get("players/{player}/socialstate", Connect);
    routes.Post("players/{player}/socialstate", Connect);
    // The server spells it so.
    routes.Get("players/{player}/realtionshipsScore/{level}", Scores);
    routes.Post("players/{player}/refreshRelationships", [](const Call& call) {
        call.Player();
        return Json::object();
    });
}

}  // namespace glitzway::standin
