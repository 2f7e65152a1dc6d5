#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

/// What the game reports besides its analytics events. Each comes as one JSON value.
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

}  // namespace

void AddServiceRoutes(Routes& routes) {
    routes.Get("serverTime", [](const Call& call) { return Json{{"serverTime", ServerTimeText(call.now)}}; });
    routes.Get("country", [](const Call&) { return Json{{"country", "GB"}}; });
    routes.Get("version", Accept);
    routes.Get("Norvik-Test", Accept);
    routes.Post("analytics/{report}", KeepReport);
    routes.Post("admin/gamedata/{table}", Accept);
}

}  // namespace glitzway::standin
