/*
 * Makes a request object, passes it to the shared Web and keeps the answer that Web brings back
 * through Finish. Until then the status is 0 and the error is empty, so only isDone tells waiting
 * from failure.
 */
#include "engine/net/web_request.h"

#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/graphics/texture.h"
#include "engine/net/web.h"

namespace glitzway::engine {

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<WebRequest> transfer(new WebRequest(request.url));
    Static<Web>().Start(std::move(request), transfer);
    return transfer;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Send({.url = std::move(url), .followRedirects = true});
}

std::string_view WebRequest::statusLineKey() {
    return Application::platform() == Platform::Android ? "NULL" : "STATUS";
}

std::shared_ptr<Texture> WebRequest::texture() {
    if (!_texture && succeeded()) _texture = Texture::Decode(text());
    return _texture;
}

void WebRequest::Finish(HttpResponse response) {
    _response = std::move(response);
    // Status 0 means that no answer came, so there is no status line to file.
    if (_response.status != 0) _response.headers.Set(statusLineKey(), _response.StatusLine());
    _isDone = true;
}

}  // namespace glitzway::engine
