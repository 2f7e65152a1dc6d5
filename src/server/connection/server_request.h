#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/http.h"
#include "engine/routines/coroutine.h"
#include "server/connection/request_result.h"

namespace glitzway::server {

/// One request to the game server, and what the log may show of it.
struct ServerRequest {
    static ServerRequest Get(std::string name, std::string path);
    static ServerRequest Post(std::string name, std::string path, std::string body);
    /// A POST with nothing to say, which sends one space.
    static ServerRequest Post(std::string name, std::string path);

    std::string name;
    /// What follows the server's address, query included.
    std::string path;
    std::optional<std::string> body;
    std::string loggedPath;
    std::optional<std::string> loggedBody;
};

using Query = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// "players/7?since=12:00". Segments and values are percent-encoded, all but their colons, so that no id or text can
/// change what is asked for.
std::string RequestPath(std::initializer_list<std::string_view> segments, Query query = {});

struct Response {
    /// Whether asking again may help.
    bool isFailedAttempt() const;

    RequestResult result = RequestResult::CantReachServer;
    std::string text;
};

/// Sends once and works out how that ended. `response` must outlive the routine.
engine::Coroutine Transfer(engine::HttpRequest request, Response& response);

}  // namespace glitzway::server
