#include "core/logging/log_server.h"

#include "engine/base/log.h"
#include "util/logging/engine_logger_provider.h"
#include "util/text/string_extensions.h"

namespace glitzway::core {

namespace CoreLogger = util::CoreLogger;
using util::StringExtensions::ToByteArray;

namespace {
constexpr std::string_view kModule = "ServerLoggerProvider";
}

void LogServerClient::Connect(const std::function<ServerAddress()>& findAddress, int sendTimeout) {
    Disconnect();
    if (CreateSocket(sendTimeout) && Reach(findAddress) && AnnounceModules()) LogDebug()(kModule, "provider set");
}

bool LogServerClient::CreateSocket(int sendTimeout) {
    CoreLogger::LogDebug(kModule, "creating socket...");
    try {
        _socket.emplace();
    } catch (const engine::SocketError& error) {
        CoreLogger::LogWarning(
            kModule, fmt::format("failed to create socket: {}, stack: {} - reverting to previous logger", error.what(),
                                 engine::ShortTypeName(typeid(error))));
        return false;
    }
    _socket->SetSendTimeout(sendTimeout);
    CoreLogger::LogInfo(kModule, "socket created");
    return true;
}

bool LogServerClient::Reach(const std::function<ServerAddress()>& findAddress) {
    try {
        ServerAddress address = findAddress();
        CoreLogger::LogInfo(kModule, "server is in " + address.ToString());
        _socket->Connect(address.ip, address.port);
        return true;
    } catch (const std::exception& error) {
        Disconnect();
        CoreLogger::LogWarning(kModule, fmt::format("failed to connect to socket: {}", error.what()));
        return false;
    }
}

bool LogServerClient::AnnounceModules() {
    for (const std::string& module : CoreLogger::Modules()) {
        try {
            _socket->Send(ToByteArray(fmt::format("+node|{}|NorvikLog\r\n", module)));
        } catch (const engine::SocketError&) {
            Disconnect();
            _oldLogWarning(kModule, "failed to send registraion of module " + module);
            return false;
        }
    }
    return true;
}

LogServerClient::Handler LogServerClient::Sender(std::string_view severity, Handler fallback) {
    return [this, severity, fallback](std::string_view module, std::string_view message) {
        if (_socket) SendMessage(severity, module, message);
        if (_passthrough) fallback(module, message);
    };
}

void LogServerClient::SendMessage(std::string_view severity, std::string_view module, std::string_view message) {
    try {
        _socket->Send(ToByteArray(
            fmt::format("+log|NorvikLog|{}|{}|{}:{}\r\n", module, severity, util::LogTimeStamp(), message)));
    } catch (const engine::SocketError& error) {
        engine::LogInfo("ServerLoggerProvider: socket.Send fail {} {}", _passthrough ? 1 : 2, error.what());
    }
}

}  // namespace glitzway::core
