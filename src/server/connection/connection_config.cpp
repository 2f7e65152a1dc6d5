/*
 * Reads the connection's settings by key, with a fallback for a key that is absent, and lets
 * `UseServer` replace them. `ConnectionHandler::Init` copies the address, so a replacement has to
 * come before it.
 */
#include "server/connection/connection_config.h"

#include "core/config/framework_config.h"
#include "core/config/kesh_settings_data.h"
#include "engine/base/text.h"

namespace glitzway::server::ConnectionConfig {
namespace {

constexpr std::string_view kServerKey = "server";
constexpr std::string_view kStorageKey = "storageServer";
constexpr std::string_view kHandshakeKey = "handshake";

util::DataHandle Config() {
    return core::GetConfiguration("connection");
}

}  // namespace

std::string Text(std::string_view key, std::string_view fallback) {
    const util::DataHandle config = Config();
    return config.ContainsKey(key) ? config[key].As<std::string>() : std::string(fallback);
}

std::string ServerUrl() {
    return Text(kServerKey, kDefaultUrl);
}

std::string StorageServer() {
    return Text(kStorageKey, core::KeshConstants::StorageServer);
}

bool WantsHandshake() {
    return engine::ParseBool(Text(kHandshakeKey, "")).value_or(false);
}

void UseServer(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    const util::DataHandle config = Config();
    config->Set(kServerKey, url + '/');
    config->Set(kStorageKey, url);
    config->Set(kHandshakeKey, true);
}

}  // namespace glitzway::server::ConnectionConfig
