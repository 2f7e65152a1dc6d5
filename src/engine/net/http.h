#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glitzway::engine {

/// Headers in the order in which they were first set. Names match in any case.
class HttpHeaders {
public:
    using Header = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Header> headers) : _headers(headers) {}

    void Set(std::string_view name, std::string_view value);
    std::optional<std::string> Find(std::string_view name) const;

    bool empty() const { return _headers.empty(); }
    auto begin() const { return _headers.begin(); }
    auto end() const { return _headers.end(); }

private:
    std::vector<Header> _headers;
};

struct HttpRequest {
    std::string url;
    /// With a body it is a POST, without one a GET.
    std::optional<std::string> body;
    /// All are sent, even those with an empty value.
    HttpHeaders headers;
    bool followRedirects = false;
    /// On the engine's wall clock (`Time::realtimeSinceStartup`), for the whole transfer.
    float timeoutSeconds = 20;

    std::string_view method() const { return body ? "POST" : "GET"; }
};

struct HttpResponse {
    int status = 200;
    std::string body;
    HttpHeaders headers;
    /// The words after the number in the status line. Left empty, they are the standard ones.
    std::string reason;
    /// Why the transfer broke off. An answer that arrived whole has none, whatever its status.
    std::string error;

    static HttpResponse Failure(std::string error) { return {.status = 0, .error = std::move(error)}; }

    /// Always in the form "HTTP/1.1 200 OK", whichever version the peer spoke.
    std::string StatusLine() const;
};

}  // namespace glitzway::engine
