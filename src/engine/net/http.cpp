/*
 * Header lookup that ignores case, and the text of a status line. Headers are a plain list
 * searched from the front, which keeps their order.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace glitzway::engine {
namespace {

std::string_view StandardReason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        // An unlisted status without a reason of its own leaves the status line ending in a blank.
        default: return "";
    }
}

}  // namespace

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    for (Header& header : _headers) {
        if (!EqualsIgnoreCase(header.first, name)) continue;
        // Takes over the new spelling of the name as well, but keeps the header's old place.
        header = Header(name, value);
        return;
    }
    _headers.emplace_back(name, value);
}

// Gives a copy of the first match. An empty value is still a value, distinct from nullopt.
std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [key, value] : _headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

std::string HttpResponse::StatusLine() const {
    return fmt::format("HTTP/1.1 {} {}", status, reason.empty() ? StandardReason(status) : reason);
}

}  // namespace glitzway::engine
