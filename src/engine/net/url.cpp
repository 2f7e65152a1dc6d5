/*
 * Strips the slashes where the two parts meet and then adds one, so an empty path gives a trailing
 * "/".
 */
#include "engine/net/url.h"

namespace glitzway::engine {

std::string JoinUrl(std::string_view base, std::string_view path) {
    while (base.ends_with('/')) base.remove_suffix(1);
    while (path.starts_with('/')) path.remove_prefix(1);
    std::string joined;
    joined.reserve(base.size() + 1 + path.size());
    return joined.append(base).append(1, '/').append(path);
}

}  // namespace glitzway::engine
