#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/net/http.h"
#include "engine/types/json_text.h"

namespace glitzway::standin {

class ServerStore;

/// Everybody who has not logged in, which a game that never meets a social network never does.
inline constexpr std::int64_t kGuest = 0;

/// Thrown by a route to turn its request down. It goes out as the server's error object, under that status.
struct Refusal {
    int code;
    std::string message;
};

/// One request as a route sees it, with every part decoded.
struct Call {
    /// The path's segment that the route calls "{name}", or else the query's value. Empty when there is neither.
    std::string operator[](std::string_view name) const;
    /// Refuses the request when it is no integer.
    std::int64_t Number(std::string_view name) const;
    engine::Json Body() const;

    /// The player that the path calls "{player}". Refuses the request unless it carries that player's token.
    std::int64_t Player() const;
    /// The player whose token the request carries, for a path that names none.
    std::optional<std::int64_t> Sender() const;
    /// The same, or `kGuest` when it carries no token. Refuses a token that is nobody's.
    std::int64_t SenderOrGuest() const;

    const engine::HttpRequest& request;
    ServerStore& store;
    /// In UTC.
    engine::DateTime now;
    std::map<std::string, std::string, std::less<>> values;
};

/// The paths that the server answers, such as "players/{player}/avatar". The first that fits a request takes it.
class Routes {
public:
    using Handler = std::function<engine::HttpResponse(const Call&)>;
    using JsonHandler = std::function<engine::Json(const Call&)>;

    void Get(std::string_view pattern, JsonHandler handler);
    void Post(std::string_view pattern, JsonHandler handler);
    /// For an answer that is not JSON.
    void Add(std::string_view method, std::string_view pattern, Handler handler);

    engine::HttpResponse Answer(Call call) const;

private:
    struct Route {
        /// Gives the call the segments that this route names, if it fits.
        bool Match(const std::vector<std::string>& path, Call& call) const;

        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    std::vector<Route> _routes;
};

[[noreturn]] void RefuseUnknownPlayer();

/// "2015-01-01T12:00:00Z", from a time in UTC.
std::string ServerTimeText(engine::DateTime time);

}  // namespace glitzway::standin
