#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/ui_query.h"

namespace glitzway::util::TouchUtils {

inline bool IsTouchingEngineGUI() {
    return engine::IsPointerOverUi();
}

/// Where the pointer is, or last was, as far ahead of the camera as that is from the plane z = 0.
inline engine::Vec3 TouchPointToWorldPoint(const engine::Camera& contentCamera) {
    return contentCamera.ScreenToWorldPoint(
        {engine::Input::pointerPosition(), std::abs(contentCamera.transform().position().z)});
}

}  // namespace glitzway::util::TouchUtils
