#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/http.h"

namespace glitzway::engine {

/// Runs any number of HTTP and HTTPS transfers side by side without ever blocking. Certificates are checked.
/// Transfers that are still running when it goes are dropped.
class HttpClient {
public:
    using OnDone = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// `onDone` is called once, from a later `Pump`.
    void Start(const HttpRequest& request, OnDone onDone);
    void Pump();
    bool isBusy() const { return !_transfers.empty(); }

private:
    class Transfer;

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace glitzway::engine
