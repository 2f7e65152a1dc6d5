#pragma once

#include <string_view>

namespace glitzway::util {

/// The preference that counts the game's starts, raised at each start before its first scene: 1 on the first launch.
inline constexpr std::string_view kTimesLaunchedKey = "TimesLaunched";

}  // namespace glitzway::util
