#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace glitzway::server {

/// The codes are the standard's. The name is the game's own, often shorter, and some countries share one.
struct ISO3166Country {
    std::string_view Name;
    std::string_view Alpha2;
    std::string_view Alpha3;
    int NumericCode;
};

namespace ISO3166 {

std::span<const ISO3166Country> Collection();
/// The code is in upper case.
std::optional<ISO3166Country> FromAlpha2(std::string_view alpha2);

}  // namespace ISO3166
}  // namespace glitzway::server
