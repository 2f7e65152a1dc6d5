#include <algorithm>
#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

/// What the game reports besides its analytics events. Each comes as one JSON value.
constexpr std::string_view kConfigPostfix = "_config";
constexpr std::array<std::string_view, 4> kReports = {"levelReport", "reviveReport", "cinemaReport", "segmentReport"};

Json Accept(const Call&) {
    return Json::object();
}

Json KeepReport(const Call& call) {
    const std::string kind = call["report"];
    if (std::ranges::find(kReports, kind) == kReports.end()) throw Refusal{404, "There is no such report"};
    const Json body = call.Body();
    call.store.AddReport({kind, call.SenderOrGuest(), engine::JsonText(body), ServerTimeText(call.now)});
    return Json::object();
}

/// The game's own name of a table that the configuration upload names as the server does: "TrackSegment" is
/// "track_segment_config" and "IAP" is "iap_config". Anything but letters is refused.
std::string LocalConfigTable(std::string_view serverName) {
    if (serverName.empty() || !std::ranges::all_of(serverName, [](char c) { return std::isalpha(c & 0xff) != 0; })) {
        throw Refusal{400, "That is no table name"};
    }
    std::string table;
    for (std::size_t i = 0; i < serverName.size(); ++i) {
        const char c = serverName[i];
        const bool startsAWord = std::isupper(c & 0xff) && i > 0 && std::islower(serverName[i - 1] & 0xff);
        if (startsAWord) table += '_';
        table += char(std::tolower(c & 0xff));
    }
    return table + std::string(kConfigPostfix);
}

/// Keeps a configuration row for every player's next download. The body holds exactly one row, with its id.
Json KeepConfiguration(const Call& call) {
    const std::string table = LocalConfigTable(call["table"]);
    const Json rows = call.Body();
    if (!rows.is_array() || rows.size() != 1 || !rows[0].is_object() || !rows[0].contains("id")) {
        throw Refusal{400, "Send one row with its id"};
    }
    const Json& id = rows[0]["id"];
    call.store.Put({ServerStore::kNobody, table, id.is_string() ? id.get<std::string>() : engine::JsonText(id),
                    engine::JsonText(rows[0]), ServerTimeText(call.now)});
    return Json::object();
}

}  // namespace

void AddServiceRoutes(Routes& routes) {
    routes.Get("serverTime", [](const Call& call) { return Json{{"serverTime", ServerTimeText(call.now)}}; });
    routes.Get("country", [](const Call&) { return Json{{"country", "GB"}}; });
    routes.Get("version", Accept);
    routes.Get("Norvik-Test", Accept);
    routes.Post("analytics/{report}", KeepReport);
}

void AddAdminRoutes(Routes& routes) {
    routes.Post("admin/gamedata/{table}", KeepConfiguration);
}

void RefuseAdminRoutes(Routes& routes) {
    routes.Post("admin/gamedata/{table}", [](const Call&) -> Json {
        throw Refusal{403, "This server takes no configuration: its operator has not allowed uploads"};
    });
}

}  // namespace glitzway::standin
