#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "standin/server/routes.h"
#include "standin/server/server_store.h"

namespace glitzway::standin {

struct GameServerOptions {
    /// Whether "admin/..." answers, which replaces the configuration that every player downloads. Only the server's
    /// operator may say so.
    bool allowUploads = false;
};

/// Stands in for the game server, inside the game or behind a loopback socket. Anybody who names a player may log in
/// as that player, so it must never face a network. It answers requests from any number of threads at once, each
/// with a store of its own: SQLite's locking keeps their writes apart.
class GameServer {
public:
    /// Answers the time in UTC.
    using Clock = std::function<engine::DateTime()>;

    GameServer(const std::filesystem::path& dataFolder, Clock clock, GameServerOptions options = {});
    ~GameServer();

    engine::HttpResponse Answer(const engine::HttpRequest& request);

private:
    std::unique_ptr<ServerStore> TakeStore();
    void GiveBack(std::unique_ptr<ServerStore> store);

    std::filesystem::path _file;
    Clock _clock;
    Routes _routes;
    std::mutex _storesLock;
    /// Those that no request holds at the moment.
    std::vector<std::unique_ptr<ServerStore>> _stores;
};

// Each family of paths, in a file of its own.
void AddServiceRoutes(Routes& routes);
void AddAdminRoutes(Routes& routes);
/// What answers in their place when uploads are not allowed.
void RefuseAdminRoutes(Routes& routes);
void AddPlayerRoutes(Routes& routes);
void AddEventRoutes(Routes& routes);
void AddTeamRoutes(Routes& routes);
void AddPictureRoutes(Routes& routes);
void AddSocialRoutes(Routes& routes);

/// The friends that every player has, as rows of "relationship_state".
engine::Json DemoFriendRows(const Call& call);
/// The requests that other players have sent to this one since `since`, as rows of "request_state". A request that
/// the player holds a row of already (its answer) is left out.
engine::Json RequestsTo(const Call& call, std::int64_t player, const std::string& since);

}  // namespace glitzway::standin
