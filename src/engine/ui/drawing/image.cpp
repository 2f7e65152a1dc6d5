/*
 * Turns an image into shaded polygons for the batch. `Draw` works out the tint, the picture's area
 * and the part that a straight fill reveals, packs them into a `Brush` and picks one of its ways
 * of painting. Stretching, slicing and tiling all end in `Stretch`, which cuts each piece to the
 * revealed part. `Fade`, `Outline` and `Sweep` add their polygons uncut, so the first two are
 * chosen only when there is no fill, and the last does its own cutting.
 */
#include "engine/ui/drawing/image.h"

#include <array>

#include "engine/graphics/sprite.h"
#include "engine/resources/resources.h"
#include "engine/types/fields.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/layout/screen_space.h"

namespace glitzway::engine {
namespace {

const Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr float kMostTilesAlongASide = 128;
/// Sides of the polygon that stands for a faded disc's circles: its corners lie within a pixel of them.
constexpr int kDiscSides = 48;
/// A sprite's outline is its rectangle with the corners cut off.
constexpr std::size_t kMostOutlineCorners = 8;

/// The part of an area that a straight fill shows.
Rect FilledPart(Rect area, Image::Fill fill, float amount) {
    using enum Image::Fill;
    if (fill == None || fill == Radial) return area;
    const int axis = fill == Right || fill == Left ? 0 : 1;
    // These two grow from the far edge, so the start moves as well. Over 0 to 100 with an amount
    // of 0.25, `Right` shows 0 to 25 and `Left` shows 75 to 100.
    if (fill == Left || fill == Down) area.position[axis] += area.size[axis] * (1 - amount);
    area.size[axis] *= amount;
    return area;
}

/// Paints pieces of one image, shaded by their height in it and cut to the part that shows.
struct Brush {
    // The texture is measured within the piece but the shade within the whole area, so the
    // gradient runs on unbroken across slices and tiles.
    Corner CornerAt(Vec2 point, const Rect& piece, const Rect& uv) const {
        return {Vec3(point, 0), uv.position + uv.size * (point - piece.position) / piece.size,
                Lerp(bottom, top, (point.y - area.position.y) / area.size.y)};
    }

    void Stretch(const Rect& piece, const Rect& uv) const {
        const Rect part = Overlap(piece, shown);
        if (!HasArea(part)) return;
        // Corners are computed against the uncut piece, so cutting hides part of the texture
        // rather than squeezing it. A piece from 0 to 100 cut at 25 ends a quarter of the way into
        // its texture range. Empty parts have returned by now, which also keeps `CornerAt` from
        // dividing by a zero size.
        const Vec2 min = part.min(), max = part.max();
        const std::array corners{CornerAt(min, piece, uv), CornerAt({max.x, min.y}, piece, uv),
                                 CornerAt(max, piece, uv), CornerAt({min.x, max.y}, piece, uv)};
        batch.AddFan(corners, paint);
    }

    // Cuts the area and the texture into three by three cells, so that corners keep their shape
    // while edges and centre stretch.
    void Slice(const Sprite& sprite, float scale) const {
        const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
        for (int axis : {0, 1}) {
            // Borders too big for the area shrink until they just meet: 30 + 30 units in a width
            // of 40 give a scale of 0.67, so each takes 20 and the middle is empty. One scale
            // serves both axes, which keeps the corners in proportion.
            if ((low + high)[axis] * scale > area.size[axis]) scale = area.size[axis] / (low + high)[axis];
        }
        const Rect uv = sprite.uv();
        const Vec2 uvPerUnit = uv.size / sprite.size();
        const std::array cuts{area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
        // The texture is cut at the sprite's own borders, without the scale, which changes only
        // how large they are painted.
        const std::array uvCuts{uv.min(), uv.min() + low * uvPerUnit, uv.max() - high * uvPerUnit, uv.max()};
        const auto cell = [](const std::array<Vec2, 4>& at, int column, int row) {
            const Vec2 min(at[column].x, at[row].y), max(at[column + 1].x, at[row + 1].y);
            return Rect{min, max - min};
        };
        const bool plainCentre = sprite.plainCentre.has_value();
        const bool plainSides = plainCentre && sprite.plainSides;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Corner cells always come from the texture. The centre is left out when it has a
                // plain colour, and the four cells beside it only when the sides are plain too.
                const bool plain = (row == 1 && column == 1) ? plainCentre : (row == 1 || column == 1) && plainSides;
                if (!plain) Stretch(cell(cuts, column, row), cell(uvCuts, column, row));
            }
        }
        // Last, so that the picture's cells share one draw call. The cells do not overlap.
        if (plainSides) {
            // The middle column in one piece, and the sides left and right of it.
            const Rect column{{cuts[1].x, cuts[0].y}, {cuts[2].x - cuts[1].x, cuts[3].y - cuts[0].y}};
            PaintPlain(column, *sprite.plainCentre);
            PaintPlain(cell(cuts, 0, 1), *sprite.plainCentre);
            PaintPlain(cell(cuts, 2, 1), *sprite.plainCentre);
        } else if (plainCentre) {
            PaintPlain(cell(cuts, 1, 1), *sprite.plainCentre);
        }
    }

    /// The same as stretching a piece of one colour, without reading the texture.
    void PaintPlain(const Rect& piece, Color colour) const {
        if (colour.a <= 0) return;
        // A copy with its own paint and colours that still adds to the same batch. The shades are
        // multiplied by the colour, so the gradient and the fading hold here too.
        Brush plain = *this;
        plain.paint.texture = nullptr;
        plain.top = top * colour;
        plain.bottom = bottom * colour;
        plain.Stretch(piece, {});
    }

    /// The sprite's colours as plain colour, each corner shaded by its height and tinted by the colour it reaches.
    void Fade(const SpriteFade& fade) const {
        Brush plain = *this;
        plain.paint.texture = nullptr;
        const auto corner = [&](Vec2 point, Color tint) {
            Corner at = plain.CornerAt(point, area, {});
            at.color = at.color * tint;
            return at;
        };
        const auto quad = [&](const std::array<Corner, 4>& corners) {
            // Drops a quad only when all four corners are clear; with one visible corner it still
            // shows a blend.
            if (std::ranges::any_of(corners, [](const Corner& at) { return at.color.a > 0; }))
                batch.AddFan(corners, plain.paint);
        };
        // The shorter list decides, so every index below is valid in both.
        const std::size_t count = std::min(fade.stops.size(), fade.colors.size());
        if (count == 0) return;
        using enum SpriteFade::Shape;
        if (fade.shape == Down) {
            // Bands from the top edge down, the first and last colours holding to the edges.
            float top = area.max().y;
            // One band more than there are stops. With stops at 0.25 and 0.75 on a height of 100,
            // the bands run from 100 to 75 in the first colour, from 75 to 25 blending, and from
            // 25 to 0 in the last. A stop at 0, or equal to the one before, makes an empty band
            // that is skipped.
            for (std::size_t i = 0; i <= count; ++i) {
                const float bottom = i < count ? area.max().y - area.size.y * Clamp01(fade.stops[i]) : area.min().y;
                const Color upper = fade.colors[i == 0 ? 0 : i - 1], lower = fade.colors[std::min(i, count - 1)];
                if (bottom < top) {
                    quad({corner({area.min().x, bottom}, lower), corner({area.max().x, bottom}, lower),
                          corner({area.max().x, top}, upper), corner({area.min().x, top}, upper)});
                }
                top = bottom;
            }
            return;
        }
        const Vec2 centre = area.center(), radius = area.size * 0.5f;
        // Maps a direction in turns, clockwise from the top, to a point in the area: 0.25 turns at
        // distance 1 is the middle of the right edge. Each axis scales by its own half size, so
        // circles become ellipses in an oblong area.
        const auto at = [&](float turns, float distance, float aside) {
            const Vec2 direction(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
            const Vec2 across(direction.y, -direction.x);
            return centre + (direction * distance + across * aside) * radius;
        };
        if (fade.shape == Disc) {
            // Each pair of neighbouring stops makes a ring, so a single stop draws nothing, and so
            // do the parts inside the first stop and beyond the last. Where the inner stop is 0,
            // the quads narrow to triangles.
            for (std::size_t i = 1; i < count; ++i) {
                for (int side = 0; side < kDiscSides; ++side) {
                    const float from = float(side) / kDiscSides, to = float(side + 1) / kDiscSides;
                    const float inner = fade.stops[i - 1], outer = fade.stops[i];
                    quad({corner(at(from, inner, 0), fade.colors[i - 1]), corner(at(from, outer, 0), fade.colors[i]),
                          corner(at(to, outer, 0), fade.colors[i]), corner(at(to, inner, 0), fade.colors[i - 1])});
                }
            }
            return;
        }
        // A beam's straight edges blur over `edge`, half inside and half outside, as a filtered picture's do.
        const float half = glm::radians(fade.beamDegrees) / 2, blur = fade.edge;
        // Beams are spread evenly over the full turn, the first pointing up; four of them stand at
        // 0, 0.25, 0.5 and 0.75 turns.
        for (int beam = 0; beam < fade.beams; ++beam) {
            const float turns = float(beam) / float(fade.beams);
            // On the edge of one side, as far from the centre as `distance`, and moved `outwards` across the beam.
            const auto edgeAt = [&](float distance, float side, float outwards) {
                // The cosine and sine of half the beam's angle split the distance into a part
                // along the beam and a part across it. `side` is -1 or 1 and mirrors the point, so
                // a positive `outwards` leads away from the beam on both sides.
                return at(turns, distance * std::cos(half), side * (distance * std::sin(half) + outwards));
            };
            for (std::size_t i = 1; i < count; ++i) {
                const float inner = fade.stops[i - 1], outer = fade.stops[i];
                const Color innerColor = fade.colors[i - 1], outerColor = fade.colors[i];
                // The core in full colour, with both edges drawn in by the blur to leave room for
                // the strips.
                quad({corner(edgeAt(inner, -1, -blur), innerColor), corner(edgeAt(outer, -1, -blur), outerColor),
                      corner(edgeAt(outer, 1, -blur), outerColor), corner(edgeAt(inner, 1, -blur), innerColor)});
                // Each strip fades from full colour on the core's edge to clear as far outside,
                // and so passes half alpha on the beam's true edge.
                for (float side : {-1.f, 1.f}) {
                    quad({corner(edgeAt(inner, side, -blur), innerColor),
                          corner(edgeAt(outer, side, -blur), outerColor),
                          corner(edgeAt(outer, side, blur), outerColor.WithAlpha(0)),
                          corner(edgeAt(inner, side, blur), innerColor.WithAlpha(0))});
                }
            }
        }
    }

    /// Only the part of the whole picture that can show, a convex polygon: fewer pixels than its rectangle.
    void Outline(const Sprite& sprite, const Rect& uv) const {
        // The array is a fixed size, and the count is held to it. Outline points are fractions of
        // the area, so (0.5, 1) is the middle of the top edge, and the texture lies where the full
        // rectangle would put it.
        std::array<Corner, kMostOutlineCorners> corners;
        const std::size_t count = std::min(sprite.outline.size(), corners.size());
        for (std::size_t i = 0; i < count; ++i)
            corners[i] = CornerAt(area.position + area.size * sprite.outline[i], area, uv);
        batch.AddFan(std::span(corners).first(count), paint);
    }

    void Tile(const Sprite& sprite, float scale) const {
        // Tiles grow rather than pass the limit: a 2 unit tile on a side of 1000 becomes 1000 /
        // 128, about 7.8 units. This bounds the quads that a tiny sprite or scale can cause.
        const Vec2 tile = glm::max(sprite.size() * scale, area.size / kMostTilesAlongASide);
        // Rounded up so that the last tile reaches the far edge, where `Stretch` cuts off the
        // excess. Tiles of 300 on a side of 1000 need 4, and the last shows 100 units.
        const glm::ivec2 count = glm::ceil(area.size / tile);
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column)
                Stretch({area.position + tile * Vec2(column, row), tile}, sprite.uv());
        }
    }

    // Expects an amount above 0 and at most 1, as `Draw` ensures. A full sweep then uses all seven
    // places: the centre, the start, four corners and the end.
    void Sweep(const Rect& uv, float amount, bool clockwise) const {
        std::array<Corner, 7> fan;  // The centre, both ends of the sweep and the corners between them.
        std::size_t count = 0;
        fan[count++] = CornerAt(area.center(), area, uv);
        const auto addEdgePoint = [&](float turns) {
            const float angle = 2 * kPi * (clockwise ? turns : -turns);
            const Vec2 direction(std::sin(angle), std::cos(angle));
            // Pushes a point of the unit circle out to the square around it: at an eighth of a
            // turn, (0.71, 0.71) becomes (1, 1). The larger part of a unit direction is never
            // zero, so the division holds.
            const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
            fan[count++] = CornerAt(area.center() + onSquare * area.size * 0.5f, area, uv);
        };
        addEdgePoint(0);
        // The square's corners lie at 0.125, 0.375, 0.625 and 0.875 turns. An amount of 0.5 passes
        // the first two, and the fan has five points. The strict comparison avoids a double point
        // when the sweep ends on a corner.
        for (float corner = 0.125f; corner < amount; corner += 0.25f) addEdgePoint(corner);
        addEdgePoint(amount);
        batch.AddFan(std::span(fan).first(count), paint);
    }

    QuadBatch& batch;
    Paint paint;
    // The whole picture, which shading is measured against even when only part of it shows.
    Rect area;
    // What a straight fill leaves of the area; `Stretch` paints nothing outside it.
    Rect shown;
    Color top;
    Color bottom;
};

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("gradient", _gradient);
    fields("keepAspect", _keepAspect);
    fields("tiled", _tiled);
    fields("borderScale", _borderScale);
    fields("additive", _additive);
    fields("fill", _fill);
    fields("amount", _fillAmount);
    fields("clockwise", _fillClockwise);
}

// Without a sprite the rectangle keeps its size.
void Image::SetNativeSize() {
    if (_sprite) rectTransform().SetSize(_sprite->size());
}

Rect Image::Area() const {
    const Rect rect = rectTransform().rect();
    if (!_sprite || !_keepAspect) return rect;
    // The smaller ratio keeps the picture inside the rectangle. A sprite of 50 by 50 in 200 by 100
    // gives 4 and 2, so it is painted at 100 by 100 in the middle.
    const Vec2 fits = rect.size / _sprite->size();
    const Vec2 size = _sprite->size() * std::min(fits.x, fits.y);
    return {rect.center() - size * 0.5f, size};
}

void Image::Draw(QuadBatch& batch, const UiState& state) {
    // The stored amount counts only while there is a fill, so an image without one shows whole
    // even if its amount is 0.
    const float amount = _fill == Fill::None ? 1 : Clamp01(_fillAmount);
    const Color color = ColorIn(state);
    if (amount <= 0 || color.a <= 0) return;

    const Rect area = Area();
    const Paint paint{.texture = _sprite ? _sprite->texture.get() : nullptr,
                      .additive = _additive,
                      .grey = float(state.grey),
                      .opaque = _sprite && _sprite->opaque};
    // The gradient tints only the bottom edge, on top of the image's own colour; white leaves the
    // shade even.
    const Brush brush{batch, paint, area, FilledPart(area, _fill, amount), color, color * _gradient};
    const Rect uv = _sprite ? _sprite->uv() : kWholeTexture;
    // The order settles which setting wins. A radial fill ignores fade, tiling and border; tiling
    // comes before the border, and the border before the outline. A faded sprite that is tiled or
    // filled falls through to the ways that read its texture.
    if (_fill == Fill::Radial) {
        brush.Sweep(uv, amount, _fillClockwise);
    } else if (_sprite && _sprite->fade && _fill == Fill::None && !_tiled) {
        brush.Fade(*_sprite->fade);
    } else if (_sprite && _tiled) {
        brush.Tile(*_sprite, _borderScale);
    } else if (_sprite && _sprite->border != Vec4(0)) {
        brush.Slice(*_sprite, _borderScale);
    } else if (_sprite && !_sprite->outline.empty() && _fill == Fill::None) {
        brush.Outline(*_sprite, uv);
    } else {
        brush.Stretch(area, uv);
    }
}

}  // namespace glitzway::engine
