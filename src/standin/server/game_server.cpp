/*
 * Wires the families of routes together and lends each request a store for as long as it is being
 * answered. A returned store is used again, so its open database serves later requests.
 */
#include "standin/server/game_server.h"

namespace glitzway::standin {

GameServer::GameServer(const std::filesystem::path& dataFolder, Clock clock, GameServerOptions options)
    : _file(dataFolder / "stand-in-server.db"), _clock(std::move(clock)) {
    // The first route that fits a request takes it, so the order of these calls decides between
    // patterns that overlap.
    AddServiceRoutes(_routes);
    if (options.allowUploads) {
        AddAdminRoutes(_routes);
    } else {
        RefuseAdminRoutes(_routes);
    }
    AddSocialRoutes(_routes);
    AddPlayerRoutes(_routes);
    AddEventRoutes(_routes);
    AddTeamRoutes(_routes);
    AddPictureRoutes(_routes);
}

GameServer::~GameServer() = default;

engine::HttpResponse GameServer::Answer(const engine::HttpRequest& request) {
    std::unique_ptr<ServerStore> store = TakeStore();
    engine::HttpResponse response = _routes.Answer({.request = request, .store = *store, .now = _clock()});
    GiveBack(std::move(store));
    return response;
}

std::unique_ptr<ServerStore> GameServer::TakeStore() {
    const std::scoped_lock lock(_storesLock);
    // The list starts empty and grows only when requests overlap. The lock guards the list alone,
    // not the work done with a store.
    if (_stores.empty()) return std::make_unique<ServerStore>(_file);
    std::unique_ptr<ServerStore> store = std::move(_stores.back());
    _stores.pop_back();
    return store;
}

void GameServer::GiveBack(std::unique_ptr<ServerStore> store) {
    const std::scoped_lock lock(_storesLock);
    _stores.push_back(std::move(store));
}

}  // namespace glitzway::standin
