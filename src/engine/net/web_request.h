#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "engine/routines/coroutine.h"

namespace glitzway::engine {

class Texture;

/// One transfer from an "http://", "https://" or "file://" address. It starts as it is made, goes on whether or not
/// anybody holds it, and is done in a later frame at the earliest. A coroutine waits for it by yielding it.
class WebRequest : public Operation {
public:
    static std::shared_ptr<WebRequest> Send(HttpRequest request);
    /// A GET with no headers of its own that follows redirects.
    static std::shared_ptr<WebRequest> Get(std::string url);

    /// The name under which this platform files the status line among the response headers.
    static std::string_view statusLineKey();

    bool isDone() const override { return _isDone; }
    const std::string& url() const { return _url; }

    /// Empty unless the transfer itself failed: a 404 or a 503 is an answer, not an error.
    const std::string& error() const { return _response.error; }
    /// 0 while there is no answer, and 200 for a file that was read.
    int status() const { return _response.status; }
    /// Done with no error and a status in the 200s.
    bool succeeded() const { return error().empty() && status() / 100 == 2; }
    /// Those of the final answer, with its status line.
    const HttpHeaders& responseHeaders() const { return _response.headers; }
    /// The bytes of the body; after an error, as many as had arrived.
    const std::string& text() const { return _response.body; }
    std::size_t bytesDownloaded() const { return _response.body.size(); }
    /// The body as a picture, decoded once. None unless the request succeeded with a PNG or JPEG file.
    std::shared_ptr<Texture> texture();

private:
    friend class Web;

    explicit WebRequest(std::string url) : _url(std::move(url)) {}
    void Finish(HttpResponse response);

    std::string _url;
    HttpResponse _response{.status = 0};
    std::shared_ptr<Texture> _texture;
    bool _isDone = false;
};

}  // namespace glitzway::engine
