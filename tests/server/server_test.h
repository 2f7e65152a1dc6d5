#pragma once

#include <algorithm>
#include <chrono>

#include <gmock/gmock.h>

#include "core/dispatch/routine_runner.h"
#include "data/database/i_game_db.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/net/web.h"
#include "server/connection/player_identity.h"
#include "server/sync/model_sync_service.h"
#include "support/fetch.h"
#include "support/game_test.h"
#include "support/scripted_server.h"

namespace glitzway::tests {

inline void Mount(std::string prefix, engine::Web::Handler handler) {
    engine::Static<engine::Web>().Mount(std::move(prefix), std::move(handler));
}

inline void Mount(std::string prefix, engine::HttpResponse answer) {
    Mount(std::move(prefix), [answer](const engine::HttpRequest&) { return answer; });
}

/// The game, started with the address of a scripted server on loopback. The clock and the reachability probe, which
/// ask by themselves, and the friends' scores that the map asks for as it loads, are answered in process, so that the
/// script is left to the requests under test.
class ScriptedServerTest : public GameTest {
protected:
    /// Up to the handshake.
    void Launch() {
        options.server = peer.Url();
        options.engine.development = true;
        driver();
        Mount(peer.Url("/serverTime"), {.body = R"({"serverTime":"2030-03-12T12:00:00Z"})"});
        Mount(peer.Url("/players/0/realtionshipsScore/1"), {.body = "[]"});
    }

    void Boot() {
        peer.Answer(200);
        Launch();
        Play("wait-scene Map");
    }

    /// The requests that have come since the last call, without the handshake.
    std::vector<ScriptedServer::Request> TakeRequests() {
        const std::vector<ScriptedServer::Request> all = peer.requests();
        return {all.begin() + std::exchange(_taken, std::ssize(all)), all.end()};
    }

    bool Logged(std::string_view text) const { return engine::Contains(Log(), text); }

    /// From now on notes the longest that one step took on the wall clock while a request was waiting on a socket
    /// from its start to its end, which a network call that blocks would stretch.
    void TimeStepsOnTheNetwork() {
        driver().WrapSteps([this](const drive::Driver::GameStep& step) {
            const bool waiting = engine::Static<engine::Web>().hasSocketTransfers();
            const auto start = std::chrono::steady_clock::now();
            step();
            if (!waiting || !engine::Static<engine::Web>().hasSocketTransfers()) return;
            longestNetworkStep = std::max(longestNetworkStep, std::chrono::steady_clock::now() - start);
            ++networkSteps;
        });
    }

    ScriptedServer peer;
    std::chrono::steady_clock::duration longestNetworkStep{};
    int networkSteps = 0;

private:
    std::ptrdiff_t _taken = 1;
};

}  // namespace glitzway::tests
