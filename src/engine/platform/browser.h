#pragma once

#include <string_view>

namespace glitzway::engine {

/// Hands a web or mail address to the desktop's own handler, with no shell between. Any other kind of address
/// could name a file or a program, and is refused. False when nothing was opened.
bool OpenInBrowser(std::string_view url);

}  // namespace glitzway::engine
