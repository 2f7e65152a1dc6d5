#pragma once

#include <string>

namespace glitzway::standin {

/// Defines the few Java classes of Android itself that the game uses: its activity, with the package's identity and
/// assets, and two containers. A stream keeps its bytes, and a JSON object its text, in the field "text".
void MountAndroidPlatform(const std::string& packageName);

}  // namespace glitzway::standin
