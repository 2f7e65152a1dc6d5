/*
 * Web requests run side by side on one libcurl multi handle, without blocking the caller. Start
 * sets up a Transfer and queues it, and Pump has to be called repeatedly to move the bytes,
 * collect what has finished and give up on what is overdue. Callbacks run only inside Pump, at
 * most once per transfer, after the transfer has left the list. Each Transfer owns the buffers
 * that libcurl writes to, so it lives on the heap and stays at one address until it is destroyed.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/base/time.h"

namespace glitzway::engine {
namespace {

constexpr const char* kProtocols = "http,https";
// A long, because curl_easy_setopt is variadic and reads this option as one; an int would be
// undefined behavior.
constexpr long kMostRedirects = 5;
// 64 MiB, or 67,108,864 bytes.
constexpr std::size_t kLargestBody = 64 << 20;

}  // namespace

/// One request on its way, with all that libcurl holds pointers to.
class HttpClient::Transfer {
public:
    // The request need not outlive this constructor, since libcurl copies the URL, the body and
    // the header lines. The callback is moved into the transfer.
    Transfer(CURLM* multi, const HttpRequest& request, OnDone onDone)
        : _multi(multi),
          _timeout(request.timeoutSeconds),
          _deadline(Time::realtimeSinceStartup() + request.timeoutSeconds),
          _onDone(std::move(onDone)) {
        if (!_easy) throw std::runtime_error("Cannot start a web request");
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Signals concern the whole process, so libcurl must not use them for its timeouts.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a slow name server would block until it answers.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // Otherwise a proxy's answer to CONNECT would reach OnHeaderLine and pass for the
        // server's.
        curl_easy_setopt(_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, &_response);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response);
        if (request.body) {
            // The size has to be set before the body is copied. Without it libcurl would measure
            // the body as a C string and cut it at the first zero byte.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        SetHeaders(request.headers);
        // Last, once all options are in place.
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlive the handle that refers to it.
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* handle() const { return _easy; }
    bool isOverdue(float now) const { return now >= _deadline; }

    // Any complete answer counts as CURLE_OK, a 404 too, so `error` is set only when the transfer
    // itself failed. The error buffer has the more precise text, but libcurl does not fill it for
    // every failure. The response is moved out, so this can run only once.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) _response.error = _error[0] ? _error : curl_easy_strerror(result);
        _onDone(std::move(_response));
    }

    /// With what had arrived by then.
    void TimeOut() {
        _response.error = fmt::format("Timed out after {} seconds", _timeout);
        _onDone(std::move(_response));
    }

private:
    void SetHeaders(const HttpHeaders& headers) {
        // To libcurl, "name;" is a header with no value, and "name:" one of its own to leave out.
        for (const auto& [name, value] : headers) {
            const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
            _headers = curl_slist_append(_headers, line.c_str());
        }
        // Stops libcurl from adding "Expect: 100-continue" to a POST, which would hold back the
        // body while it waits for an interim answer.
        _headers = curl_slist_append(_headers, "Expect:");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    // libcurl passes one header line per call, not zero-terminated, and the unnamed size argument
    // is always 1. Lines with no colon, such as the blank one that ends the headers, are skipped
    // but must still return `count`, or the transfer would fail.
    static std::size_t OnHeaderLine(char* bytes, std::size_t, std::size_t count, void* target) {
        HttpResponse& response = *static_cast<HttpResponse*>(target);
        const std::string_view line = Trim({bytes, count});
        if (line.starts_with("HTTP/")) {
            // What came before was an interim answer or a redirect.
            const std::string_view status = line.substr(line.find(' ') + 1);
            // "HTTP/1.1 404 Not Found" gives the status 404 and the reason "Not Found". Replacing
            // the whole response also drops the headers and body of the answer before it.
            response = {.status = ParseInt(status.substr(0, 3)).value_or(0)};
            if (status.size() > 3) response.reason = Trim(status.substr(3));
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            response.headers.Set(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return count;
    }

    static std::size_t OnBodyBytes(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = static_cast<HttpResponse*>(target)->body;
        // Checked before appending, so the body never exceeds the limit. The error makes libcurl
        // abort the transfer, which then ends in Finish with what had arrived.
        if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    float _timeout;
    float _deadline;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    char _error[CURL_ERROR_SIZE] = {};
    // Stays 0 until a status line arrives, so a failed connection does not look like the default
    // 200.
    HttpResponse _response{.status = 0};
    OnDone _onDone;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

// Transfers go first, because their destructors still use `_multi`. Those under way are dropped
// without a call to their callbacks.
HttpClient::~HttpClient() {
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpClient::Start(const HttpRequest& request, OnDone onDone) {
    _transfers.push_back(std::make_unique<Transfer>(_multi, request, std::move(onDone)));
}

void HttpClient::Pump() {
    if (!isBusy()) return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        // Relies on each handle in `_multi` belonging to a Transfer in the list, which the
        // constructor and destructor of Transfer keep true.
        const auto found = std::ranges::find(_transfers, message->easy_handle, &Transfer::handle);
        // Taken out of the list before the callback runs, because the callback may call Start and
        // so move the vector's elements. The local pointer keeps the transfer, and with it
        // libcurl's message, alive until the result has been read.
        const std::unique_ptr<Transfer> finished = std::move(*found);
        _transfers.erase(found);
        finished->Finish(message->data.result);
    }
    // Timed on the engine's wall clock, which a test can move on, rather than by libcurl on the system's.
    const float now = Time::realtimeSinceStartup();
    // Searches from the beginning after each timeout, since a callback may have changed the list.
    // Finished transfers were handed over above, so a whole answer is not reported as timed out
    // even if its deadline has just passed.
    while (true) {
        const auto overdue =
            std::ranges::find_if(_transfers, [now](const auto& transfer) { return transfer->isOverdue(now); });
        if (overdue == _transfers.end()) break;
        const std::unique_ptr<Transfer> expired = std::move(*overdue);
        _transfers.erase(overdue);
        expired->TimeOut();
    }
}

}  // namespace glitzway::engine
