/*
 * Checks the overlap and ray entry of boxes and capsules against tables of cases worked out by
 * hand, many of them just inside or just outside the limit. Overlaps are asked in both orders,
 * since the answer must not depend on which shape comes first.
 */
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>

namespace glitzway::engine {
namespace {

// The second value is half the side, so the cube reaches 1 from its centre along each axis, and a
// corner seen along an edge reaches 1.414.
OrientedBox Cube(Vec3 center, Vec3 euler = {}) {
    return {center, Vec3(1), glm::mat3_cast(FromEuler(euler))};
}

// A capsule whose two ends coincide is a ball.
Capsule Ball(Vec3 center, float radius) {
    return {center, center, radius};
}

TEST(Shapes, OverlapByTheirTrueOutlinesAndNotByTheirBounds) {
    struct Case {
        const char* what;
        Shape a, b;
        bool overlaps;
    };
    const Capsule pole{{0, -1, 0}, {0, 1, 0}, 0.5f};
    // The first entry names its type so that the type of the list can be deduced; the others
    // follow it. Some margins: the turned corner reaches 2.4 - 1.414 = 0.986, inside the face at
    // 1. Two crossed edges meet up to 2.828, between 2.8 and 2.9. The ball's centre is 0.25 *
    // 1.732 = 0.433 from the corner, then 0.52, against a radius of 0.5.
    for (const auto& [what, a, b, overlaps] : {
             Case{"corner into face", Cube({}), Cube({2.4f, 0, 0}, {0, 45, 0}), true},
             {"face short of corner", Cube({}), Cube({1.75f, 0, 1.75f}, {0, 45, 0}), false},
             {"edges crossing", Cube({}, {0, 0, 45}), Cube({0, 2.8f, 0}, {45, 0, 0}), true},
             {"edges passing", Cube({}, {0, 0, 45}), Cube({0, 2.9f, 0}, {45, 0, 0}), false},
             {"ball at a corner", Cube({}), Ball(Vec3(1.25f), 0.5f), true},
             {"ball off a corner", Cube({}), Ball(Vec3(1.3f), 0.5f), false},
             {"capsule through, both ends out", Cube({}), Capsule{{-9, 0, 0}, {30, 0, 0}, 0.01f}, true},
             {"capsule grazing an edge", Cube({}), Capsule{{-1, 3.6f, 0}, {9, -6.4f, 0}, 0.45f}, true},
             {"capsule missing an edge", Cube({}), Capsule{{-1, 3.6f, 0}, {9, -6.4f, 0}, 0.4f}, false},
             {"capsules crossing", pole, Capsule{{-1, 0.7f, 0.9f}, {5, 0.7f, 0.9f}, 0.5f}, true},
             {"capsules side by side", pole, Capsule{{0.8f, 0, 0.8f}, {0.8f, 3, 0.8f}, 0.5f}, false},
         }) {
        EXPECT_EQ(Overlaps(a, b), overlaps) << what;
        EXPECT_EQ(Overlaps(b, a), overlaps) << what;
    }
}

TEST(Shapes, AreEnteredOnlyByRaysFromOutside) {
    struct Case {
        const char* what;
        Shape shape;
        Ray ray;
        float distance;
    };
    // Stands for no entry at all; a real distance along the ray is not negative.
    constexpr float kMiss = -1;
    const Capsule pole{{0, -1, 0}, {0, 1, 0}, 0.5f};
    // At 0.3 off the axis, a radius of 0.5 leaves a depth of 0.4, so the capsule's side is met at
    // 2 - 0.4 and its cap at 3 - 1.4, both 1.6.
    for (const auto& [what, shape, ray, distance] : {
             Case{"top of a box", Cube({}), {{0.5f, 4, 0}, -kUp}, 3},
             {"corner of a turned box", Cube({}, {0, 45, 0}), {{0, 0, -3}, kForward}, 3 - std::sqrt(2.f)},
             {"beside a box", Cube({}), {{1.1f, 4, 0}, -kUp}, kMiss},
             {"away from a box", Cube({}), {{0, 4, 0}, kUp}, kMiss},
             {"inside a box", Cube({}), {{0, 0.9f, 0}, -kUp}, kMiss},
             {"side of a capsule", pole, {{0.3f, 0.5f, -2}, kForward}, 1.6f},
             {"cap of a capsule", pole, {{0.3f, 3, 0}, -kUp}, 1.6f},
             {"over a capsule", pole, {{0, 1.6f, -2}, kForward}, kMiss},
             {"inside a capsule", pole, {{0, 0, 0}, kUp}, kMiss},
             {"a ball", Ball({0, 0, 5}, 1), {{}, kForward}, 4},
         }) {
        EXPECT_NEAR(EntryDistance(shape, ray).value_or(kMiss), distance, 1e-4f) << what;
    }
}

}  // namespace
}  // namespace glitzway::engine
