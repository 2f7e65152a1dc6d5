#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include "standin/server/game_server.h"

namespace {

using namespace glitzway;

/// A login takes a bare id, so no other machine may ask for one.
constexpr const char* kLoopback = "127.0.0.1";
constexpr int kDefaultPort = 8350;
constexpr std::size_t kLargestRequest = 16 << 20;

engine::DateTime UtcNow() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return engine::DateTime::UnixEpoch() + engine::TimeSpan::FromSeconds(sinceEpoch.count());
}

engine::HttpRequest ToEngineRequest(const httplib::Request& received) {
    engine::HttpRequest request{.url = fmt::format("http://{}{}", received.get_header_value("Host"), received.target)};
    if (received.method == "POST") request.body = received.body;
    for (const auto& [name, value] : received.headers) request.headers.Set(name, value);
    return request;
}

int Bind(httplib::Server& http, int port) {
    // The library's default would let a second server share the port, and half of the requests.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    return bound;
}

void Serve(int port, const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    standin::GameServer game(dataFolder, UtcNow);
    std::mutex oneAtATime;
    auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(oneAtATime);
        const engine::HttpResponse answered = game.Answer(ToEngineRequest(request));
        response.status = answered.status;
        response.set_content(answered.body, answered.headers.Find("Content-Type").value_or("text/plain"));
    };

    httplib::Server http;
    http.set_payload_max_length(kLargestRequest).Get(".*", answer).Post(".*", answer);
    // A connection kept open holds one of the few threads, and a burst of requests, such as a configuration upload,
    // would wait behind the idle ones until they gave up.
    http.set_keep_alive_max_count(1);
    fmt::print("Listening at http://{}:{}/\n", kLoopback, Bind(http, port));
    std::fflush(stdout);
    http.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) {
    int port = kDefaultPort;
    std::filesystem::path dataFolder;
    CLI::App commandLine("A stand-in for Glitzway's game server, for development. It serves this machine only.");
    commandLine.add_option("--port", port, "The port to listen on, or 0 for any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataFolder, "Where the players are kept")->type_name("DIR")->required();

    try {
        commandLine.parse(argc, argv);
        Serve(port, dataFolder);
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glitzway-server: {}\n", error.what());
        return 1;
    }
}
