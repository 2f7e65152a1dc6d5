#pragma once

#include <memory>

#include "core/config/server_address.h"
#include "engine/scene/behaviour.h"

namespace glitzway::core {

class LogServerClient;

/// Streams the framework's log to a log server from the moment it wakes until the application quits. Connecting blocks
/// the frame, so it belongs in a development scene only.
class ServerLoggerProvider : public engine::Behaviour {
public:
    ServerAddress defaultServer{"127.0.0.1", 28777};
    /// Whether messages still reach the provider that this one replaces.
    bool passthrough = true;
    /// In milliseconds.
    int sendTimeout = 1000;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnApplicationQuit() override;

    static bool HasSavedServerAddress();
    static void SetServerAddress(const std::string& ip, int port);
    /// The saved address, else the "serverLogger" configuration's, else `defaultServer`.
    ServerAddress GetServerAddress() const;

    void Connect();
    bool IsConnected() const;

private:
    std::shared_ptr<LogServerClient> _client;
};

}  // namespace glitzway::core
