/*
 * Sends each request either to a handler in this process or to the network client, and hands the
 * answer to the request's Finish. Start picks the way: local requests are queued together with a
 * copy of their handler, and the rest go to the client, which is made on first use. Pump answers
 * the queue and then pumps the client.
 */
#include "engine/net/web.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/net/web_request.h"

namespace glitzway::engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

HttpResponse ReadLocalFile(const HttpRequest& request) {
    const std::string path = request.url.substr(kFileScheme.size());
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed lookup ends like a missing file.
    std::optional<std::string> bytes = std::filesystem::is_regular_file(path, ignored) ? ReadFile(path) : std::nullopt;
    return bytes ? HttpResponse{.body = std::move(*bytes)} : HttpResponse::Failure("Cannot read the file " + path);
}

/// Such a header would let its value, which may come from outside, write the rest of the request.
bool HasLineBreak(const HttpHeaders::Header& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// Shaped as a Handler so that a refusal is queued like a local answer and stays off the network.
HttpResponse RefuseHeaders(const HttpRequest&) {
    return HttpResponse::Failure("A request header holds a line break");
}

}  // namespace

Web::Web() = default;
Web::~Web() = default;

void Web::Mount(std::string prefix, Handler handler) {
    _mounts[std::move(prefix)] = std::move(handler);
}

void Web::Unmount(const std::string& prefix) {
    _mounts.erase(prefix);
}

bool Web::hasSocketTransfers() const {
    return _client && _client->isBusy();
}

void Web::Pump() {
    // The queue is emptied first, so a request started by a handler waits for the next Pump and
    // does not disturb this loop.
    for (const LocalRequest& local : std::exchange(_local, {})) {
        // Stands if the handler never gets to assign its own response.
        HttpResponse response{.status = 500};
        Guarded("A mounted web handler", [&] { response = local.handler(local.request); });
        local.transfer->Finish(std::move(response));
    }
    if (_client) _client->Pump();
}

void Web::Start(HttpRequest request, std::shared_ptr<WebRequest> transfer) {
    if (Handler handler = LocalHandlerFor(request)) {
        _local.push_back({std::move(request), std::move(handler), std::move(transfer)});
        return;
    }
    if (!_client) _client = std::make_unique<HttpClient>();
    // The callback shares ownership, which keeps the request alive when its sender has let go of
    // it.
    _client->Start(request, [transfer](HttpResponse response) { transfer->Finish(std::move(response)); });
}

Web::Handler Web::LocalHandlerFor(const HttpRequest& request) const {
    if (std::ranges::any_of(request.headers, HasLineBreak)) return RefuseHeaders;
    if (request.url.starts_with(kFileScheme)) return ReadLocalFile;
    // In descending order, a prefix comes after every longer one that extends it.
    for (const auto& [prefix, handler] : _mounts) {
        if (request.url.starts_with(prefix)) return handler;
    }
    return nullptr;
}

}  // namespace glitzway::engine
