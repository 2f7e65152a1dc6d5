#pragma once

#include <string_view>

namespace glitzway::monetization::BuildVersion {

/// What analytics events carry.
inline constexpr std::string_view versionNumber = "1.2.42";
/// What the settings panel shows.
inline constexpr std::string_view displayVersion = "1.2.42b1";

}  // namespace glitzway::monetization::BuildVersion
