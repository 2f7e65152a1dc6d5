#include <chrono>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "standin/server/game_server.h"

namespace {

using namespace glitzway;

/// A login takes a bare id, so no other machine may ask for one.
constexpr const char* kLoopback = "127.0.0.1";
constexpr int kDefaultPort = 8350;
/// A player's upload holds all their rows, each of them at most `ServerStore::kLargestRow`.
constexpr std::size_t kLargestRequest = 8 << 20;
/// A configuration upload opens hundreds of connections at once. With a short queue, the kernel drops those that find
/// it full, and their requests wait until the game gives up on them.
constexpr int kListenBacklog = 1024;
/// Requests run side by side, so that a slow client or a large row holds only its own thread.
constexpr std::size_t kThreads = 64;
/// What a client on this machine has to send its request in, or to take the answer: a half-sent one holds a thread
/// no longer.
constexpr std::chrono::seconds kRequestTime{5};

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

/// The library listens with a queue of its own fixed length, whatever its users ask for, so the server listens on a
/// socket of its own making.
class LoopbackServer : public httplib::Server {
public:
    /// Answers the port, which is a free one for 0.
    int Listen(int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0) throw std::system_error(errno, std::generic_category(), "cannot make a socket");
        // Without it, a restarted server would wait for the old connections to time out. The library's default
        // would also let a second server share the port, and half of the requests.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, kLoopback, &address.sin_addr);
        socklen_t length = sizeof address;
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket, kListenBacklog) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            close(socket);
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
        }
        svr_sock_ = socket;
        return ntohs(address.sin_port);
    }
};

void Serve(int port, const std::filesystem::path& dataFolder, bool allowUploads) {
    std::filesystem::create_directories(dataFolder);
    standin::GameServer game(dataFolder, UtcNow, {.allowUploads = allowUploads});
    auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const engine::HttpResponse answered = game.Answer(ToEngineRequest(request));
        response.status = answered.status;
        response.set_content(answered.body, answered.headers.Find("Content-Type").value_or("text/plain"));
    };

    LoopbackServer http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_payload_max_length(kLargestRequest).Get(".*", answer).Post(".*", answer);
    http.set_read_timeout(kRequestTime).set_write_timeout(kRequestTime);
    // A connection kept open holds one of the threads, and a burst of requests, such as a configuration upload,
    // would wait behind the idle ones until they gave up.
    http.set_keep_alive_max_count(1);
    // The address comes last, for whoever reads it from here.
    fmt::print("{}Listening at http://{}:{}/\n", allowUploads ? "Taking uploads of configuration. " : "", kLoopback,
               http.Listen(port));
    std::fflush(stdout);
    http.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) {
    int port = kDefaultPort;
    std::filesystem::path dataFolder;
    bool allowUploads = false;
    CLI::App commandLine("A stand-in for Glitzway's game server, for development. It serves this machine only.");
    commandLine.add_option("--port", port, "The port to listen on, or 0 for any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataFolder, "Where the players are kept")->type_name("DIR")->required();
    commandLine.add_flag("--allow-uploads", allowUploads,
                         "Let anybody on this machine replace the configuration that every player downloads, as the "
                         "game's upload tool does");

    try {
        commandLine.parse(argc, argv);
        Serve(port, dataFolder, allowUploads);
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glitzway-server: {}\n", error.what());
        return 1;
    }
}
