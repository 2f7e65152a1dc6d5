/*
 * Builds game server requests and their paths, and reduces a finished transfer to one
 * `RequestResult` with a text. `Transfer` sends the request and waits. An answer that arrived
 * whole is judged by its body first, then by its headers, while a failure without any data leads
 * to a second fetch that tells a missing network from a silent server. The caller reads the
 * outcome from the `Response` it passed in once the routine has ended.
 */
#include "server/connection/server_request.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/encoding.h"
#include "engine/net/web_request.h"
#include "server/reachability/network_check.h"

namespace glitzway::server {
namespace {

using engine::LogInfo;
using engine::WebRequest;
using enum RequestResult;

constexpr std::string_view kEmptyBody = " ";
constexpr std::string_view kErrorMark = R"({"error":{)";
constexpr std::string_view kStatusHeader = "ZefoSTATUS";

struct StatusLine {
    std::string_view text;
    RequestResult result;
};

// Lines are compared whole, so a different wording finds no entry. 100 counts as a success, and
// 500 is known in two spellings.
constexpr auto kStatusLines = std::to_array<StatusLine>({
    {"HTTP/1.1 100 Continue", Ok},
    {"HTTP/1.1 200 OK", Ok},
    {"HTTP/1.1 301 Moved Permanently", MovedPermanently},
    {"HTTP/1.1 400 Bad Request", BadRequest},
    {"HTTP/1.1 401 Unauthorized", UnAuthorized},
    {"HTTP/1.1 404 Not Found", NotFound},
    {"HTTP/1.1 500 Internal ServerError", InternalServerError},
    {"HTTP/1.1 500 Internal Server Error", InternalServerError},
});

std::string Escape(std::string_view value) {
    // "12:00" is encoded to "12%3A00" and then gets its colon back.
    return engine::ReplaceAll(engine::EscapeUrl(value), "%3A", ":");
}

std::string EscapeSegment(std::string_view segment) {
    // These two would step through the path, even percent-encoded once.
    if (segment == "." || segment == "..") return engine::ReplaceAll(segment, ".", "%252E");
    return Escape(segment);
}

RequestResult UnknownStatus(std::string_view status) {
    LogInfo("Got response status: \"{}\" (handling as internal server error)", status);
    return InternalServerError;
}

/// For an answer that arrived whole.
RequestResult EvaluateRequestStatus(const WebRequest& transfer) {
    // The body comes before any status, so an error record wins even when the headers report 200.
    if (engine::Contains(transfer.text(), kErrorMark)) return OkWithErrorInside;

    const engine::HttpHeaders& headers = transfer.responseHeaders();
    if (headers.empty()) {
        LogInfo(
            "Response has no headers, no error field, no server error item in message (can't identify status) - "
            "handling as CantReachServer");
        return CantReachServer;
    }
    if (const std::optional<std::string> status = headers.Find(kStatusHeader)) {
        const std::optional<int> number = engine::ParseInt(*status);
        if (!number) return UnknownStatus(*status);
        // The enum has a fixed underlying type, so a number without a name, such as 503, is a
        // valid value and reaches the caller unchanged. Only 100 is altered, to `Ok`.
        const auto result = static_cast<RequestResult>(*number);
        return result == Continue ? Ok : result;
    }
    const std::string line = headers.Find(WebRequest::statusLineKey()).value_or("");
    const auto known = std::ranges::find(kStatusLines, line, &StatusLine::text);
    return known != kStatusLines.end() ? known->result : UnknownStatus(line);
}

engine::Coroutine CheckInternetConnection(bool& available) {
    const std::shared_ptr<WebRequest> probe = NetworkCheck::Probe(NetworkCheck::NetworkCheckUrl());
    co_yield probe;
    // Received bytes decide, not the probe's error or status, so an answer with an empty body
    // counts as no connection.
    available = probe->bytesDownloaded() > 0;
    LogInfo("Check internet connection result = {}", engine::BoolText(available));
}

}  // namespace

ServerRequest ServerRequest::Get(std::string name, std::string path) {
    return {.name = std::move(name), .path = path, .loggedPath = path};
}

ServerRequest ServerRequest::Post(std::string name, std::string path, std::string body) {
    return {.name = std::move(name), .path = path, .body = body, .loggedPath = path, .loggedBody = body};
}

ServerRequest ServerRequest::Post(std::string name, std::string path) {
    ServerRequest request = Post(std::move(name), std::move(path), "");
    // Only the sent body gets the space; `loggedBody` stays an empty string.
    request.body.emplace(kEmptyBody);
    return request;
}

std::string RequestPath(std::initializer_list<std::string_view> segments, Query query) {
    std::string path;
    std::string_view separator;
    // `exchange` hands out the old separator and stores the next, so the first segment gets none.
    // Segments "a" and "b" with x=1 and y=2 give "a/b?x=1&y=2". Keys are written as they are,
    // unlike values.
    for (std::string_view segment : segments) path.append(std::exchange(separator, "/")).append(EscapeSegment(segment));
    separator = "?";
    for (const auto& [key, value] : query) {
        path += fmt::format("{}{}={}", std::exchange(separator, "&"), key, Escape(value));
    }
    return path;
}

bool Response::isFailedAttempt() const {
    return result == NoInternet || result == CantReachServer || result == InternalServerError;
}

engine::Coroutine Transfer(engine::HttpRequest request, Response& response) {
    const std::shared_ptr<WebRequest> transfer = WebRequest::Send(std::move(request));
    co_yield transfer;

    if (transfer->error().empty()) {
        response = {EvaluateRequestStatus(*transfer), transfer->text()};
    } else if (transfer->bytesDownloaded() > 0) {
        response = {InternalServerError, transfer->error()};
    } else {
        // This lives in the routine's frame, so the nested routine can write to it while this one
        // is suspended.
        bool internetAvailable = false;
        co_yield CheckInternetConnection(internetAvailable);
        LogInfo("Request result - {}", internetAvailable ? "can't reach server" : "no internet");
        response = {internetAvailable ? CantReachServer : NoInternet, transfer->error()};
    }
}

}  // namespace glitzway::server
