/*
 * Carries out the placing part of a recipe entry on finished geometry. Place bends and trims the
 * shape in its own axes, then scales, turns and moves it, and mirrors the result about the model's
 * origin. The order is part of what an entry means: an omitted top is the shape's own top, however
 * it is turned afterwards.
 */
#include "content/models/placing.h"

namespace glitzway::content {
namespace {

using namespace engine;

// The message in Trim spells out these names again, so the two change together.
const std::map<std::string, Vec3> kSides{{"left", -kRight}, {"right", kRight},    {"bottom", -kUp},
                                         {"top", kUp},      {"front", -kForward}, {"back", kForward}};

void Reshape(const Shape& shape, Geometry& geometry) {
    Bounds bounds = geometry.bounds();
    // A shape without height would divide by 0 below.
    if (bounds.size().y <= 0 || (shape.taper == Vec2(1) && shape.lean == Vec2())) return;
    geometry.Deform([&](Vec3 point) {
        float height = (point.y - bounds.min().y) / bounds.size().y;
        // With a taper of 0.5 and a lean of 0.2, x = 1 becomes 0.7 at the top and 0.75 + 0.1 =
        // 0.85 half way up.
        Vec2 level = Vec2(point.x, point.z) * glm::mix(Vec2(1), shape.taper, height) + shape.lean * height;
        return Vec3(level.x, point.y, level.y);
    });
}

void Trim(const Shape& shape, Geometry& geometry) {
    // Measured before any side goes, so that omitting one does not shift the cuts.
    Bounds bounds = geometry.bounds();
    for (const std::string& side : shape.omit) {
        if (!kSides.contains(side))
            shape.Fail(fmt::format("cannot omit '{}': the sides are left, right, bottom, top, front and back", side));
        geometry.RemoveFacing(kSides.at(side));
    }
    // Four slices take three cuts, at a quarter, a half and three quarters of the depth.
    for (int slice = 1; slice < shape.slices; ++slice) {
        geometry.Cut({kForward, Lerp(bounds.min(), bounds.max(), float(slice) / float(shape.slices))});
    }
}

}  // namespace

void Place(const Shape& shape, Geometry& geometry) {
    Reshape(shape, geometry);
    Mat4 turn = Compose({}, shape.rotate, shape.scale);
    Vec3 position = shape.base.value_or(shape.at);
    if (shape.base) {
        // Measured before trimming, so that a shape stands in the same place without its bottom.
        Geometry whole = geometry;
        whole.Transform(turn);
        // A shape that reaches down to -1 once turned and scaled is raised by 1, so its lowest
        // point meets the y of the base.
        position.y -= whole.bounds().min().y;
    }
    Trim(shape, geometry);
    geometry.Transform(Compose(position, shape.rotate, shape.scale));

    // Each letter doubles all that is there so far, so "xz" gives four copies.
    for (char axis : shape.mirror) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        Geometry twin = geometry;
        twin.Transform(Compose({}, {}, flip));
        geometry.Add(twin);
    }
    if (shape.flat) geometry.Flatten();
    if (shape.twoSided) geometry.AddBackFaces();
}

}  // namespace glitzway::content
