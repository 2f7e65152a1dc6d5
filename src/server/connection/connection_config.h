#pragma once

#include <string>
#include <string_view>

/// The framework configuration "connection": where the game server is, and how to talk to it.
namespace glitzway::server::ConnectionConfig {

/// Where the server is unless the configuration says otherwise.
inline constexpr std::string_view kDefaultUrl = "http://stand-in.invalid/";

std::string Text(std::string_view key, std::string_view fallback);
/// The base of every request, with or without a "/" at its end: paths join it through `engine::JoinUrl`.
std::string ServerUrl();
/// The scheme and host of the storage that holds the server's pictures.
std::string StorageServer();
/// Whether start-up first asks the server if it accepts this version of the game.
bool WantsHandshake();

/// Points requests, pictures and the reachability check at another server, and asks for the handshake. For before
/// the game boots.
void UseServer(std::string url);

}  // namespace glitzway::server::ConnectionConfig
