#include "engine/platform/browser.h"

#include <string>

#include <SDL.h>

namespace glitzway::engine {

bool OpenInBrowser(std::string_view url) {
    const bool isWebOrMail = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isWebOrMail && SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace glitzway::engine
