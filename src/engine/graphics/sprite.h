#pragma once

#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace glitzway::engine {

/// A picture cut from a texture.
class Sprite : public Asset {
public:
    /// The whole of a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

    void Describe(Fields& fields) override;

    /// The region as fractions of the texture.
    Rect uv() const;
    /// The size it was designed at, in design pixels.
    Vec2 size() const { return region.size / density; }
    /// Where it lies about its pivot when it stands in the world.
    Bounds bounds() const;

    std::shared_ptr<Texture> texture;
    /// In texels from the texture's bottom left.
    Rect region;
    /// The left, bottom, right and top margins that nine-slicing does not stretch, in design pixels.
    Vec4 border;
    Vec2 pivot{0.5f, 0.5f};
    /// Texels to a design pixel.
    float density = 1;
    /// Design pixels to a world unit.
    float pixelsPerUnit = 100;
    /// When nine-sliced, the one colour of its middle cell, if it has one: the middle is then painted as plain colour
    /// or not at all, which costs a software renderer far less than reading the texture at each of its pixels.
    std::optional<Color> plainCentre;
    /// Not a pixel of it lets anything behind show.
    bool opaque = false;
};

}  // namespace glitzway::engine
