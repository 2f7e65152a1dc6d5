#pragma once

#include <algorithm>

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

    /// From now on lets each held answer go once the game has made this many steps while it was held: a game that
    /// waited on the network inside a step would never make them, whatever the machine's speed.
    void StepThroughHeldAnswers(int steps = kStepsWhileHeld) {
        driver().WrapSteps([this, steps, held = 0](const drive::Driver::GameStep& step) mutable {
            step();
            if (!peer.holding()) return;
            if (++held < steps) return;
            held = 0;
            peer.ReleaseHeld();
            ++answersHeldThrough;
        });
    }

    /// Two seconds of the game.
    static constexpr int kStepsWhileHeld = 120;

    ScriptedServer peer;
    int answersHeldThrough = 0;

private:
    std::ptrdiff_t _taken = 1;
};

}  // namespace glitzway::tests
