#pragma once

#include "engine/base/math.h"

namespace glitzway::engine {

/// A width and a height in whole pixels.
using PixelSize = glm::ivec2;

/// The area that the game draws on and the pointer moves over, in real pixels. Bars around it are no part of it.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    static Vec2 size();
    /// Width over height.
    static float aspect();
    /// That of a phone with this many pixels, so that sizes in inches keep their share of a resized window.
    static float dpi();

    static void Resize(int width, int height);
};

}  // namespace glitzway::engine
