#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include "server/loopback_server.h"
#include "standin/server/game_server.h"

namespace {

using namespace glitzway;

constexpr int kDefaultPort = 8350;
/// A player's upload holds all their rows, each of them at most `ServerStore::kLargestRow`.
constexpr std::size_t kLargestRequest = 8 << 20;
/// Requests answered side by side, so that a large row holds only its own thread.
constexpr std::size_t kThreads = 64;
/// What a client on this machine has to send its whole request in, and then to take the answer.
constexpr std::chrono::seconds kRequestTime{5};
/// The answer to a body in parts, which the routes could only read as the library takes it apart.
constexpr const char* kWholeBodiesOnly =
    "This server reads a body whole, as it was sent (curl --data-binary), and not in parts (curl -F).\n";

engine::DateTime UtcNow() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return engine::DateTime::UnixEpoch() + engine::TimeSpan::FromSeconds(sinceEpoch.count());
}

engine::HttpRequest ToEngineRequest(const httplib::Request& received, std::optional<std::string> body) {
    engine::HttpRequest request{.url = fmt::format("http://{}{}", received.get_header_value("Host"), received.target),
                                .body = std::move(body)};
    for (const auto& [name, value] : received.headers) request.headers.Set(name, value);
    return request;
}

/// A POST's body as it came, whatever its type says, up to the server's own limit. Read so because the library on its
/// own would refuse a form's body over 8 KiB and take a body in parts apart into files.
std::optional<std::string> WholeBody(const httplib::Request& request, const httplib::ContentReader& content) {
    if (request.is_multipart_form_data()) return std::nullopt;
    std::string body;
    content([&](const char* bytes, std::size_t length) {
        body.append(bytes, length);
        return true;
    });
    return body;
}

void Serve(int port, const std::filesystem::path& dataFolder, bool allowUploads) {
    std::filesystem::create_directories(dataFolder);
    standin::GameServer game(dataFolder, UtcNow, {.allowUploads = allowUploads});
    auto answer = [&](const httplib::Request& request, std::optional<std::string> body, httplib::Response& response) {
        const engine::HttpResponse answered = game.Answer(ToEngineRequest(request, std::move(body)));
        response.status = answered.status;
        response.set_content(answered.body, answered.headers.Find("Content-Type").value_or("text/plain"));
    };

    tools::LoopbackServer http({.requestTime = kRequestTime, .largestBody = kLargestRequest, .workers = kThreads});
    http.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        answer(request, std::nullopt, response);
    });
    http.Post(".*",
              [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& content) {
                  std::optional<std::string> body = WholeBody(request, content);
                  if (!body) {
                      response.status = 415;
                      response.set_content(kWholeBodiesOnly, "text/plain");
                      return;
                  }
                  answer(request, std::move(body), response);
              });
    // The address comes last, for whoever reads it from here.
    fmt::print("{}Listening at http://127.0.0.1:{}/\n", allowUploads ? "Taking uploads of configuration. " : "",
               http.Listen(port));
    std::fflush(stdout);
    http.Serve();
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
