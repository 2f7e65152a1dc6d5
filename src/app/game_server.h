#pragma once

#include <string>

namespace glitzway::app {

/// Has the game talk to the server at `url`, or without one to a stand-in inside this process.
void ChooseGameServer(const std::string& url);

}  // namespace glitzway::app
