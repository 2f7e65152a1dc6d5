/*
 * Turns a request's URL into a `Call`, finds the route that fits it and runs its handler inside a
 * store transaction. The query is read first and the path's named segments are added by the
 * matching route. Handlers turn a request down by throwing, and `Answer` makes every such error
 * into the same JSON error object. The checks on tokens live in `Call`, so a route is guarded only
 * if its handler calls them.
 */
#include "standin/server/routes.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/net/encoding.h"
#include "standin/server/server_store.h"

namespace glitzway::standin {
namespace {

using engine::HttpResponse;
using engine::Json;

/// The game knows this text, and starts over as a new player when it comes.
constexpr std::string_view kUnknownPlayer = "User not foundPlayer not found";

HttpResponse JsonAnswer(const Json& json, int status = 200) {
    return {.status = status, .body = engine::JsonText(json), .headers = {{"Content-Type", "application/json"}}};
}

HttpResponse ErrorAnswer(const Refusal& refusal, engine::DateTime now) {
    const Json error = {{"message", refusal.message},
                        {"type", "StandInError"},
                        {"code", refusal.code},
                        {"title", "Stand-in server"},
                        {"when", ServerTimeText(now)}};
    return JsonAnswer({{"error", error}}, refusal.code);
}

Routes::Handler AsHandler(Routes::JsonHandler handler) {
    return [handler](const Call& call) { return JsonAnswer(handler(call)); };
}

/// What follows the host and its slash.
std::string_view TargetOf(std::string_view url) {
    // The search starts after the "//" of the scheme, so the slash found is the one that ends the
    // host. An address that stops at the host gives an empty target.
    const std::size_t slash = url.find('/', url.find("//") + 2);
    return slash == url.npos ? "" : url.substr(slash + 1);
}

// Only the first equals sign splits a pair: "a=1=2" gives "a" the value "1=2". A pair without one
// is dropped, a repeated name keeps its last value, and names are not unescaped.
void ReadQuery(std::string_view query, Call& call) {
    for (const std::string& pair : engine::Split(query, "&")) {
        const std::size_t equals = pair.find('=');
        if (equals != pair.npos) call.values[pair.substr(0, equals)] = engine::UnescapeUrl(pair.substr(equals + 1));
    }
}

bool IsPlaceholder(std::string_view segment) {
    return segment.starts_with('{');
}

}  // namespace

std::string Call::operator[](std::string_view name) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : std::string();
}

std::int64_t Call::Number(std::string_view name) const {
    if (const std::optional<std::int64_t> number = engine::ParseInt64((*this)[name])) return *number;
    throw Refusal{400, fmt::format("{} is not a number", name)};
}

Json Call::Body() const {
    return engine::ParseJson(request.body.value_or(""));
}

// The unknown player is checked before the token, so that a game whose player is not in the store
// gets the text that makes it start over, not a 401.
std::int64_t Call::Player() const {
    const std::int64_t player = Number("player");
    if (!store.FindPlayer(player)) RefuseUnknownPlayer();
    // An absent or unknown token gives no sender, which equals no player, so it is refused here as
    // well.
    if (Sender() != player) throw Refusal{401, "The token is not this player's"};
    return player;
}

std::optional<std::int64_t> Call::Sender() const {
    return store.FindPlayerWithToken(request.headers.Find("token").value_or(""));
}

std::int64_t Call::SenderOrGuest() const {
    // The empty token has to be told apart first, since `Sender` answers nothing both for it and
    // for a token that nobody has.
    if (request.headers.Find("token").value_or("").empty()) return kGuest;
    if (const std::optional<std::int64_t> player = Sender()) return *player;
    throw Refusal{401, "The token is nobody's"};
}

void RefuseUnknownPlayer() {
    throw Refusal{500, std::string(kUnknownPlayer)};
}

void Routes::Get(std::string_view pattern, JsonHandler handler) {
    Add("GET", pattern, AsHandler(std::move(handler)));
}

void Routes::Post(std::string_view pattern, JsonHandler handler) {
    Add("POST", pattern, AsHandler(std::move(handler)));
}

void Routes::Add(std::string_view method, std::string_view pattern, Handler handler) {
    _routes.push_back({std::string(method), engine::Split(pattern, "/"), std::move(handler)});
}

bool Routes::Route::Match(const std::vector<std::string>& path, Call& call) const {
    auto fits = [](const std::string& wanted, const std::string& given) {
        return IsPlaceholder(wanted) || wanted == given;
    };
    // Paths of different lengths do not compare equal, so the loop below can index both lists
    // alike. Values are written only after the whole path fits, so a route that does not fit
    // leaves the call as it was.
    if (method != call.request.method() || !std::ranges::equal(segments, path, fits)) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!IsPlaceholder(segments[i])) continue;
        // Cuts off both braces: "{player}" has 8 characters, and the 6 from index 1 are "player".
        // The query was read earlier, so a path segment replaces a query value of the same name.
        call.values[segments[i].substr(1, segments[i].size() - 2)] = engine::UnescapeUrl(path[i]);
    }
    return true;
}

HttpResponse Routes::Answer(Call call) const {
    const std::string_view target = TargetOf(call.request.url);
    const std::size_t queryStart = target.find('?');
    if (queryStart != target.npos) ReadQuery(target.substr(queryStart + 1), call);
    const std::vector<std::string> path = engine::Split(target.substr(0, queryStart), "/");

    try {
        for (const Route& route : _routes) {
            if (!route.Match(path, call)) continue;
            // The work may run more than once when the database is contended. Only a POST asks for
            // the write lock at the start, though a GET's handler may still write.
            return call.store.Atomically([&] { return route.handler(call); }, route.method == "POST");
        }
        // A known path asked for with the wrong method ends here too.
        return {.status = 404, .body = "There is no such path"};
    } catch (const Refusal& refusal) {
        return ErrorAnswer(refusal, call.now);
    } catch (const engine::JsonError& error) {
        return ErrorAnswer({400, error.what()}, call.now);
    } catch (const Json::exception& error) {
        // This is what a handler's `at` or `get` throws for a missing or mistyped field. It must
        // stand before `std::exception`, its base, which would answer 500.
        return ErrorAnswer({400, error.what()}, call.now);
    } catch (const std::exception& error) {
        return ErrorAnswer({500, error.what()}, call.now);
    }
}

// With fixed widths and the largest unit first, comparing two such texts as strings also compares
// their times, which the player's download relies on.
std::string ServerTimeText(engine::DateTime time) {
    return time.Format("yyyy-MM-ddTHH:mm:ssZ");
}

}  // namespace glitzway::standin
