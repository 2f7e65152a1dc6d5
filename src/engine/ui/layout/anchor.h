#pragma once

#include "engine/base/math.h"
#include "engine/types/field.h"

namespace glitzway::engine {

/// A point, a line or the whole of a rectangle, in fractions from its bottom left. Content gives it by name: "center",
/// "top", "bottom-left", "stretch", "stretch-top" (the full width), "stretch-left" (the full height) and so on.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    static Anchor Stretch() { return {{0, 0}, {1, 1}}; }

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 span() const { return max - min; }
};

/// Room along the edges of a rectangle. Content gives one number, [x, y] or [left, bottom, right, top].
struct Insets {
    Vec2 leftBottom;
    Vec2 rightTop;

    Vec2 total() const { return leftBottom + rightTop; }
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& anchor, const Json& json, const Reader& reader);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Json& json, const Reader& reader);
};

}  // namespace glitzway::engine
