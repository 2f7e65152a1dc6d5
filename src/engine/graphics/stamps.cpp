/*
 * Paints the stamps side by side into one texture, working out the alpha of a texel from its place
 * in its cell. The sheet and `StampUv` both take a stamp's cell from its enum value, so they must
 * change together.
 */
#include "engine/graphics/stamps.h"

#include "engine/base/statics.h"
#include "engine/graphics/texture.h"

namespace glitzway::engine {
namespace {

constexpr int kCellSize = 64;
constexpr int kCellCount = 8;
/// The clear margin that keeps the smaller copies of neighbours apart.
constexpr float kMargin = 3;

/// Turns a distance inside an edge into coverage.
float Inside(float distance) {
    // The edge itself gets half, and the ramp is 3 / 64 of a unit wide, about 1.4 texels at 29
    // texels to the unit.
    return Clamp01(0.5f + distance * kCellSize / 3);
}

float StarCoverage(Vec2 point) {
    constexpr float kHalfPoint = kPi / 5;
    // Folds the ten mirrored wedges of 36 degrees into one, so a single straight edge from tip to
    // notch serves the whole star.
    float angle = PingPong(std::abs(std::atan2(point.x, point.y)), kHalfPoint);
    Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    Vec2 tip(0, 1), notch = 0.5f * Vec2(std::sin(kHalfPoint), std::cos(kHalfPoint));
    Vec2 along = glm::normalize(notch - tip);
    return Inside(glm::dot(folded - tip, Vec2(along.y, -along.x)));
}

/// Of a point within -1..1 on both axes.
float Coverage(Stamp stamp, Vec2 point) {
    float radius = glm::length(point);
    float glow = Clamp01(1 - radius) * Clamp01(1 - radius);
    switch (stamp) {
        case Stamp::Glow: return glow;
        case Stamp::Dot: return Inside(1 - radius);
        case Stamp::Spark:
            return std::max(Inside(1 - std::pow(std::abs(point.x), 0.55f) - std::pow(std::abs(point.y), 0.55f)), glow);
        case Stamp::Star: return StarCoverage(point);
        case Stamp::Ring: return Inside(0.08f - std::abs(radius - 0.9f));
        case Stamp::Square: return Inside(1 - std::max(std::abs(point.x), std::abs(point.y)));
        case Stamp::Blob: return 1 - glm::smoothstep(0.45f, 1.f, radius);
    }
    // There are eight cells and seven stamps, so the last cell ends up here and stays clear.
    return 0;
}

struct Sheet {
    Sheet() {
        Bitmap& bitmap = texture.EditBitmap();
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Measured from texel centres: texel 3 gives -28.5 / 29, just within the shape,
                // and texel 2 falls in the margin.
                Vec2 point = (Vec2(x % kCellSize, y) + 0.5f - kCellSize / 2.f) / (kCellSize / 2.f - kMargin);
                bitmap.At(x, y) = Pixel::From(kWhite.WithAlpha(Coverage(Stamp(x / kCellSize), point)));
            }
        }
    }

    Texture texture{kCellSize * kCellCount, kCellSize};
};

}  // namespace

const Texture& StampSheet() {
    return Static<Sheet>().texture;
}

Rect StampUv(Stamp stamp) {
    return {{float(stamp) / kCellCount, 0}, {1.f / kCellCount, 1}};
}

}  // namespace glitzway::engine
