#pragma once

#include <string>
#include <string_view>

namespace glitzway::engine {

/// A base address and a path below it, with exactly one "/" between them whether or not the base ends with one or
/// the path starts with one: "http://host:8350" and "pictures/a.svg" give "http://host:8350/pictures/a.svg". Every
/// address made from a configured base goes through here.
std::string JoinUrl(std::string_view base, std::string_view path);

}  // namespace glitzway::engine
