/*
 * Builds the sky as triangle fans and appends them to the caller's batch from back to front:
 * gradient, stars, disc, clouds. Places are in degrees until `At` turns them into points on the
 * unit sphere. Nothing is random or kept between calls: stars and clouds are scattered by their
 * index, so the same lighting gives the same sky.
 */
#include "engine/graphics/sky.h"

#include <array>

#include "engine/graphics/lighting.h"
#include "engine/graphics/quad_batch.h"

namespace glitzway::engine {
namespace {

constexpr int kSectors = 16;
constexpr int kStarCount = 260;
constexpr int kCloudCount = 26;
constexpr int kArcSteps = 10;
constexpr float kHaloSize = 4;

/// A cloud is a row of half discs on one base line: (place along it, radius) in units of the cloud's size.
const std::array<Vec2, 4> kPuffs{Vec2{-1.25f, 0.5f}, {1.35f, 0.45f}, {0.6f, 0.72f}, {-0.3f, 1}};

/// A point of the sky from its (degrees to the right, degrees up).
Corner At(Vec2 place, Color color) {
    // Zero degrees looks along +z, 90 to the right along +x, and 90 up is +y.
    Vec2 angles = glm::radians(place);
    float level = std::cos(angles.y);
    return {{std::sin(angles.x) * level, std::sin(angles.y), std::cos(angles.x) * level}, {}, color};
}

/// Spreads 0..1 evenly over successive indices, differently for each irrational step.
float Scatter(int index, float step) {
    return glm::fract(0.37f + float(index) * step);
}

Color SkyColorAt(const Lighting& lighting, float height) {
    return height < 0.5f ? Lerp(lighting.fog, lighting.skyMiddle, height * 2)
                         : Lerp(lighting.skyMiddle, lighting.skyTop, height * 2 - 1);
}

float Elevation(const Lighting& lighting, float height) {
    // A height beyond 1 goes on past the range, as the highest stars do: with a range of 0 to 40
    // degrees, 1.5 gives 60.
    return glm::mix(lighting.skyRange.x, lighting.skyRange.y, height);
}

void PaintGradient(const Lighting& lighting, QuadBatch& batch, bool underHorizon) {
    std::array<std::pair<float, Color>, 5> bands{{{-90, SkyUnderHorizon(lighting)},
                                                  {Elevation(lighting, 0), lighting.fog},
                                                  {Elevation(lighting, 0.5f), lighting.skyMiddle},
                                                  {Elevation(lighting, 1), lighting.skyTop},
                                                  {90, lighting.skyTop}}};
    for (std::size_t band = underHorizon ? 1 : 2; band < bands.size(); ++band) {
        auto [low, lowColor] = bands[band - 1];
        auto [high, highColor] = bands[band];
        for (int sector = 0; sector < kSectors; ++sector) {
            // The last sector runs from 337.5 to 0, not to 360, so that it ends on exactly the
            // corners where the first begins and leaves no crack.
            float left = 360.f * float(sector) / kSectors, right = 360.f * float((sector + 1) % kSectors) / kSectors;
            batch.AddFan(std::array{At({left, low}, lowColor), At({left, high}, highColor),
                                    At({right, high}, highColor), At({right, low}, lowColor)});
        }
    }
}

/// The upper half of an ellipse, or with a negative height the lower. `colorAt` takes a point of the unit disc.
void PaintHalfDisc(QuadBatch& batch, Vec2 center, Vec2 radii, const auto& colorAt) {
    std::array<Corner, kArcSteps + 2> fan{At(center, colorAt(Vec2()))};
    for (int step = 0; step <= kArcSteps; ++step) {
        float angle = kPi * float(step) / kArcSteps;
        // Step 0 is the right end and step 5 the top. A negative radius flips the point only in
        // the sky; `colorAt` still gets y from 0 to 1.
        Vec2 point(std::cos(angle), std::sin(angle));
        fan[step + 1] = At(center + point * radii, colorAt(point));
    }
    batch.AddFan(fan);
}

void PaintStars(const Lighting& lighting, QuadBatch& batch) {
    for (int star = 0; star < kStarCount; ++star) {
        float height = Scatter(star, 0.7548777f);
        Vec2 place(360 * Scatter(star, 0.5698403f), Elevation(lighting, 0.25f + 1.5f * height));
        // Squaring the index keeps the sizes from following the same pattern as the places. Half
        // widths run from 0.1 to 0.3 degrees.
        Vec2 across(0.1f + 0.2f * Scatter(star * star, 0.4142136f), 0), along(0, across.x * 1.3f);
        Color color = lighting.stars.WithAlpha(lighting.stars.a * Clamp01(0.3f + 2 * height));
        batch.AddFan(std::array{At(place - across, color), At(place + along, color), At(place + across, color),
                                At(place - along, color)});
    }
}

void PaintDisc(const Lighting& lighting, QuadBatch& batch) {
    Color color = lighting.disc;
    for (float half : {1.f, -1.f}) {
        Vec2 radii = Vec2(1, half) * lighting.discPlace.z;
        // The centre arrives as exactly `Vec2()` and the rim lies at distance 1, so the glow fades
        // from 0.7 of the alpha to nothing. The disc comes after, over its halo.
        PaintHalfDisc(batch, Vec2(lighting.discPlace), radii * kHaloSize,
                      [&](Vec2 point) { return color.WithAlpha(point == Vec2() ? color.a * 0.7f : 0); });
        PaintHalfDisc(batch, Vec2(lighting.discPlace), radii, [&](Vec2) { return color; });
    }
}

void PaintClouds(const Lighting& lighting, QuadBatch& batch) {
    for (int cloud = 0; cloud < kCloudCount; ++cloud) {
        float height = 0.3f + 0.75f * Scatter(cloud, 0.618034f);
        float size = 1.1f + 1.3f * height + 0.8f * Scatter(cloud, 0.4142136f);
        // A cloud's slot is 360 / 26, about 13.8 degrees, and it shifts by less than 0.6 of that,
        // so clouds spread all round without bunching.
        Vec2 place(360.f * (float(cloud) + 0.6f * Scatter(cloud, 0.7320508f)) / kCloudCount - 9,
                   Elevation(lighting, height));
        // Puffs overlap, so a faint cloud takes on the sky's colour instead of letting it through.
        Color sky = SkyColorAt(lighting, height), lit = lighting.clouds.WithAlpha(1);
        float flip = cloud % 2 ? 1 : -1;
        for (Vec2 puff : kPuffs) {
            PaintHalfDisc(batch, place + Vec2(puff.x * size * flip, 0), Vec2(puff.y * size), [&](Vec2 point) {
                // The base line gets 0.55 of the cloud's strength, the top of the largest puff all
                // of it, and the top of the 0.5 puff 0.775.
                return Lerp(sky, lit, lighting.clouds.a * (0.55f + 0.45f * point.y * puff.y));
            });
        }
    }
}

}  // namespace

Color SkyUnderHorizon(const Lighting& lighting) {
    // The same colour as the gradient's lower edge, so clearing to it leaves no seam.
    return lighting.fog;
}

void PaintSky(const Lighting& lighting, QuadBatch& batch, bool underHorizon) {
    PaintGradient(lighting, batch, underHorizon);
    if (lighting.stars.a > 0) PaintStars(lighting, batch);
    if (lighting.disc.a > 0) PaintDisc(lighting, batch);
    if (lighting.clouds.a > 0) PaintClouds(lighting, batch);
}

}  // namespace glitzway::engine
