/*
 * Tells from a platform value whether the game runs as a desktop build or in the editor; neither
 * answer includes the other.
 */
#pragma once

#include "engine/base/application.h"

namespace glitzway::util {

namespace ApplicationExtensions {
inline bool IsStandalone(engine::Platform platform) {
    return platform == engine::Platform::Desktop;
}
}  // namespace ApplicationExtensions

namespace RuntimePlatformExtensions {
inline bool IsEditor(engine::Platform platform) {
    return platform == engine::Platform::Editor;
}
}  // namespace RuntimePlatformExtensions

}  // namespace glitzway::util
