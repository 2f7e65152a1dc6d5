#pragma once

#include <memory>
#include <optional>

#include "core/config/server_address.h"
#include "engine/net/tcp_socket.h"
#include "util/logging/core_logger.h"

namespace glitzway::core {

/// A logger provider that writes each message to a TCP log server as one unescaped ASCII line, blocking while it does.
/// No failure of the socket reaches the caller, and nothing is retried.
class LogServerClient : public util::CoreLogger::ILoggerProvider {
public:
    /// With `passthrough`, every message also reaches `oldProvider`.
    LogServerClient(std::shared_ptr<ILoggerProvider> oldProvider, bool passthrough)
        : _oldProvider(std::move(oldProvider)), _oldLogWarning(_oldProvider->LogWarning()), _passthrough(passthrough) {}

    /// Connects anew and announces the logger's modules.
    void Connect(const std::function<ServerAddress()>& findAddress, int sendTimeout);
    void Disconnect() { _socket.reset(); }
    bool IsConnected() const { return _socket && _socket->isConnected(); }

    Handler LogTrace() override { return Sender("trace", _oldProvider->LogTrace()); }
    Handler LogInfo() override { return Sender("info", _oldProvider->LogInfo()); }
    Handler LogDebug() override { return Sender("debug", _oldProvider->LogDebug()); }
    Handler LogNotice() override { return Sender("notice", _oldProvider->LogNotice()); }
    Handler LogWarning() override { return Sender("warning", _oldProvider->LogWarning()); }
    Handler LogError() override { return Sender("error", _oldProvider->LogError()); }
    Handler LogCritical() override { return Sender("critical", _oldProvider->LogCritical()); }

private:
    Handler Sender(std::string_view severity, Handler fallback);
    void SendMessage(std::string_view severity, std::string_view module, std::string_view message);
    bool CreateSocket(int sendTimeout);
    bool Reach(const std::function<ServerAddress()>& findAddress);
    bool AnnounceModules();

    std::shared_ptr<ILoggerProvider> _oldProvider;
    Handler _oldLogWarning;
    bool _passthrough;
    std::optional<engine::TcpSocket> _socket;
};

}  // namespace glitzway::core
