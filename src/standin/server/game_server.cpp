#include "standin/server/game_server.h"

namespace glitzway::standin {

GameServer::GameServer(const std::filesystem::path& dataFolder, Clock clock)
    : _store(dataFolder / "stand-in-server.db"), _clock(std::move(clock)) {
    AddServiceRoutes(_routes);
    AddSocialRoutes(_routes);
    AddPlayerRoutes(_routes);
    AddEventRoutes(_routes);
    AddTeamRoutes(_routes);
    AddPictureRoutes(_routes);
}

engine::HttpResponse GameServer::Answer(const engine::HttpRequest& request) {
    return _routes.Answer({.request = request, .store = _store, .now = _clock()});
}

}  // namespace glitzway::standin
