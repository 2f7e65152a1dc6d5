#include "core/logging/server_logger_provider.h"

#include "core/config/framework_config.h"
#include "core/logging/log_server.h"
#include "engine/storage/preferences.h"

namespace glitzway::core {

namespace Preferences = engine::Preferences;

namespace {
constexpr std::string_view kIpKey = "ServerLoggerProvider_IP_KEY";
constexpr std::string_view kPortKey = "ServerLoggerProvider_PORT_KEY";
}  // namespace

void ServerLoggerProvider::Describe(engine::Fields& fields) {
    fields("defaultServer", defaultServer);
    fields("passthrough", passthrough);
    fields("sendTimeout", sendTimeout);
}

void ServerLoggerProvider::Awake() {
    gameObject().SetPersistent(true);
    _client = std::make_shared<LogServerClient>(util::CoreLogger::Provider(), passthrough);
    util::CoreLogger::SetProvider(_client);
    Connect();
}

void ServerLoggerProvider::OnApplicationQuit() {
    _client->Disconnect();
}

bool ServerLoggerProvider::HasSavedServerAddress() {
    return !Preferences::GetString(kIpKey).empty() && Preferences::GetInt(kPortKey) != 0;
}

void ServerLoggerProvider::SetServerAddress(const std::string& ip, int port) {
    Preferences::SetString(kIpKey, ip);
    Preferences::SetInt(kPortKey, port);
}

ServerAddress ServerLoggerProvider::GetServerAddress() const {
    if (HasSavedServerAddress()) return {Preferences::GetString(kIpKey), Preferences::GetInt(kPortKey)};

    util::DataHandle config = GetConfiguration("serverLogger");
    if (config.IsNull()) return defaultServer;
    return {config.ContainsKey("ip") ? config["ip"].As<std::string>() : "", config["port"].As<int>()};
}

void ServerLoggerProvider::Connect() {
    if (_client) _client->Connect([this] { return GetServerAddress(); }, sendTimeout);
}

bool ServerLoggerProvider::IsConnected() const {
    return _client && _client->IsConnected();
}

}  // namespace glitzway::core
