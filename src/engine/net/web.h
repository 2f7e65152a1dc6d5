#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace glitzway::engine {

class HttpClient;
class WebRequest;

/// Carries every `WebRequest` to where it is answered: a mounted handler, a file or the network. The network is not
/// touched until a request needs it. There is one, `Static<Web>()`.
class Web {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    Web();
    ~Web();

    /// Has `handler` answer, in this process, every address that starts with `prefix`. The longest prefix wins.
    void Mount(std::string prefix, Handler handler);
    void Unmount(const std::string& prefix);

    /// Whether any request is waiting on a socket, and so on real time.
    bool hasSocketTransfers() const;

    /// Finishes the requests that can be finished. The engine calls it at the start of each frame.
    void Pump();

private:
    friend class WebRequest;

    struct LocalRequest {
        HttpRequest request;
        Handler handler;
        std::shared_ptr<WebRequest> transfer;
    };

    void Start(HttpRequest request, std::shared_ptr<WebRequest> transfer);
    /// Empty for a request that has to go over the network.
    Handler LocalHandlerFor(const HttpRequest& request) const;

    std::map<std::string, Handler, std::greater<>> _mounts;
    std::vector<LocalRequest> _local;
    std::unique_ptr<HttpClient> _client;
};

}  // namespace glitzway::engine
