#include <nlohmann/json.hpp>

#include "standin/server/game_server.h"

namespace glitzway::standin {
namespace {

using engine::Json;

Json Accept(const Call&) {
    return Json::object();
}

}  // namespace

void AddServiceRoutes(Routes& routes) {
    routes.Get("serverTime", [](const Call& call) { return Json{{"serverTime", ServerTimeText(call.now)}}; });
    routes.Get("country", [](const Call&) { return Json{{"country", "GB"}}; });
    routes.Get("version", Accept);
    routes.Get("Norvik-Test", Accept);
    routes.Post("analytics/{report}", Accept);
    routes.Post("admin/gamedata/{table}", Accept);
}

}  // namespace glitzway::standin
