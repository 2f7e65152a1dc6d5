/*
 * An HTTP server on a thread of its own that answers requests in the order a test has scripted.
 * `Serve` accepts a connection, reads one request, has `AnswerTo` record it and take the next
 * scripted answer, then writes that out. The test's thread adds answers and reads the requests
 * meanwhile, so `_mutex` guards both lists. Connections are served one after another, and a held
 * answer keeps later clients waiting.
 */
#include "support/scripted_server.h"

#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace glitzway::tests {
namespace {

// Bounds how late the thread notices a stop while it waits for a client, and a stop or a release
// while it holds an answer.
constexpr std::chrono::milliseconds kStopCheckInterval{5};
/// Only for a game that never lets a held answer go: no step of a working one comes near it.
constexpr std::chrono::minutes kLongestHold{1};

std::string Print(int status, std::string_view body, const engine::HttpHeaders& headers) {
    std::string text = engine::HttpResponse{.status = status}.StatusLine() + "\r\n";
    for (const auto& [name, value] : headers) text += fmt::format("{}: {}\r\n", name, value);
    return text + fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
}

std::optional<ScriptedServer::Request> ReadRequest(LoopbackConnection& connection) {
    const std::vector<std::string> lines = engine::Split(connection.ReadThrough("\r\n\r\n"), "\r\n");
    const std::vector<std::string> words = engine::Split(lines.front(), " ");
    // `GET /a HTTP/1.1` gives three words. Anything else, such as a client that closes without
    // sending, is dropped by `Serve` and uses up no scripted answer.
    if (words.size() != 3) return std::nullopt;

    ScriptedServer::Request request{.method = words[0], .target = words[1]};
    for (std::string_view line : std::span(lines).subspan(1)) {
        const std::size_t colon = line.find(':');
        if (colon != line.npos) request.headers.Set(line.substr(0, colon), engine::Trim(line.substr(colon + 1)));
    }
    request.body = connection.Read(engine::ParseInt(request.headers.Find("Content-Length").value_or("")).value_or(0));
    return request;
}

}  // namespace

ScriptedServer::ScriptedServer() {
    // Keeps clients that heed proxy variables from sending these requests to a proxy. It is set
    // before the thread starts, as changing the environment is not thread-safe, and it holds for
    // the whole process.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    _thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

std::string ScriptedServer::Url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", _listener.port(), target);
}

void ScriptedServer::Answer(int status, std::string_view body, const engine::HttpHeaders& headers) {
    Queue({Print(status, body, headers)});
}

// Sent as it stands, with no status line or length added, and then the connection closes. A test
// can so send a malformed or cut-off answer.
void ScriptedServer::AnswerRaw(std::string bytes) {
    Queue({std::move(bytes)});
}

void ScriptedServer::StaySilent() {
    Queue({std::nullopt});
}

void ScriptedServer::FallSilentAfter(std::string bytes) {
    Queue({.bytes = std::move(bytes), .thenSilent = true});
}

void ScriptedServer::AnswerHeld(int status, std::string_view body) {
    Queue({.bytes = Print(status, body, {}), .held = true});
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void ScriptedServer::Serve(std::stop_token stop) {
    // Holds silent connections open until the thread ends. Dropping one would close it, and the
    // client would see an end instead of silence.
    std::vector<LoopbackConnection> silent;
    while (!stop.stop_requested()) {
        std::optional<LoopbackConnection> connection = _listener.Accept(kStopCheckInterval);
        std::optional<Request> request = connection ? ReadRequest(*connection) : std::nullopt;
        if (!request) continue;
        const Scripted answer = AnswerTo(std::move(*request));
        if (!answer.bytes) {
            silent.push_back(std::move(*connection));
            continue;
        }
        const std::string_view bytes = *answer.bytes;
        // A held answer of 101 bytes sends 50, waits, then sends 51. Otherwise the first write
        // takes everything and the second is empty.
        const std::size_t half = answer.held ? bytes.size() / 2 : bytes.size();
        connection->Write(bytes.substr(0, half));
        if (answer.held) Hold(stop);
        connection->Write(bytes.substr(half));
        if (answer.thenSilent) silent.push_back(std::move(*connection));
    }
}

void ScriptedServer::Hold(const std::stop_token& stop) {
    // Cleared before `_holding` is set: in the other order, a release given as soon as the hold
    // shows could be wiped out.
    _release = false;
    _holding = true;
    for (const auto end = std::chrono::steady_clock::now() + kLongestHold; !_release && !stop.stop_requested();) {
        if (std::chrono::steady_clock::now() >= end) {
            ++_heldTooLong;
            break;
        }
        std::this_thread::sleep_for(kStopCheckInterval);
    }
    _holding = false;
}

void ScriptedServer::Queue(Scripted answer) {
    const std::scoped_lock lock(_mutex);
    _script.push_back(std::move(answer));
}

ScriptedServer::Scripted ScriptedServer::AnswerTo(Request request) {
    const std::scoped_lock lock(_mutex);
    // Recorded before the answer goes out, so a client that has its answer finds its request in
    // `requests()`. With the script used up, the answer is an empty 404.
    _requests.push_back(std::move(request));
    if (_script.empty()) return {Print(404, "", {})};
    Scripted answer = std::move(_script.front());
    _script.pop_front();
    return answer;
}

}  // namespace glitzway::tests
