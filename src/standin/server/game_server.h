#pragma once

#include <filesystem>
#include <functional>

#include "standin/server/routes.h"
#include "standin/server/server_store.h"

namespace glitzway::standin {

/// Stands in for the game server, inside the game or behind a loopback socket. Anybody who names a player may log in
/// as that player, so it must never face a network. It answers one request at a time.
class GameServer {
public:
    /// Answers the time in UTC.
    using Clock = std::function<engine::DateTime()>;

    GameServer(const std::filesystem::path& dataFolder, Clock clock);

    engine::HttpResponse Answer(const engine::HttpRequest& request);

private:
    ServerStore _store;
    Clock _clock;
    Routes _routes;
};

// Each family of paths, in a file of its own.
void AddServiceRoutes(Routes& routes);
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
