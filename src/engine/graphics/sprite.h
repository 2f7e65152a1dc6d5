#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/texture.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {

/// A picture that is only colour fading across a simple shape, which can be painted as plain colour in its place:
/// the same to the eye, and on a software renderer a fraction of the cost of reading the texture at every pixel.
struct SpriteFade {
    /// Down the sprite from its top edge; out from its centre to its edge, all round or along beams from it.
    enum class Shape { Down, Disc, Beams };
    friend void DescribeEnum(EnumNames<Shape>& names) { names.InOrder({"Down", "Disc", "Beams"}); }

    void Describe(Fields& fields);

    Shape shape = Shape::Down;
    /// Where each colour is reached, from 0 to 1, in order. Before the first and after the last the colour holds, but
    /// a disc or a beam ends at its last.
    std::vector<float> stops;
    std::vector<Color> colors;
    /// Evenly round, the first straight up.
    int beams = 0;
    /// Of each beam, between its two straight edges.
    float beamDegrees = 0;
    /// How far a beam's edge blurs on either side of it, as a share of the beam's length.
    float edge = 0;
};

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
    /// The four cells along its sides, between the corners, are of the middle's one colour too: only the corners are
    /// then read from the texture.
    bool plainSides = false;
    /// Not a pixel of it lets anything behind show.
    bool opaque = false;
    /// Where its picture can show, when that is well short of its whole region: a convex polygon, anticlockwise, in
    /// fractions of the region from its bottom left. A software renderer shades every pixel of a shape, and the
    /// see-through margins of an icon can be half of its square.
    std::vector<Vec2> outline;
    std::optional<SpriteFade> fade;
};

}  // namespace glitzway::engine
