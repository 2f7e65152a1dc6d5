#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/http.h"
#include "support/loopback.h"

namespace glitzway::tests {

/// A real HTTP server on loopback that gives the answers queued on it, one to a request and in order, and records what
/// it was sent. With nothing queued it answers 404.
class ScriptedServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, as they were sent.
        engine::HttpHeaders headers;
        std::string body;
    };

    ScriptedServer();

    /// `target` starts with a slash.
    std::string Url(std::string_view target = "/") const;
    int port() const { return _listener.port(); }

    void Answer(int status, std::string_view body = {}, const engine::HttpHeaders& headers = {});
    /// Sends exactly these bytes and hangs up.
    void AnswerRaw(std::string bytes);
    /// Keeps the connection open and says nothing.
    void StaySilent();
    /// Sends these bytes, and then keeps the connection open and says nothing more.
    void FallSilentAfter(std::string bytes);
    /// Sends the first half of the answer, and the rest once `ReleaseHeld` is called: by a test that steps the game,
    /// so that a game that waited on the network inside a step would never get there. Should it never come, the rest
    /// goes after a minute, and counts in `heldTooLong`.
    void AnswerHeld(int status, std::string_view body = {});
    /// Whether an answer is held now and not yet released.
    bool holding() const { return _holding && !_release; }
    void ReleaseHeld() { _release = true; }
    int heldTooLong() const { return _heldTooLong; }

    std::vector<Request> requests() const;

private:
    struct Scripted {
        /// None for silence.
        std::optional<std::string> bytes;
        bool held = false;
        bool thenSilent = false;
    };

    void Serve(std::stop_token stop);
    void Hold(const std::stop_token& stop);
    void Queue(Scripted answer);
    Scripted AnswerTo(Request request);

    LoopbackListener _listener;
    mutable std::mutex _mutex;
    std::deque<Scripted> _script;
    std::vector<Request> _requests;
    std::atomic<bool> _holding = false, _release = false;
    std::atomic<int> _heldTooLong = 0;
    std::jthread _thread;
};

}  // namespace glitzway::tests
