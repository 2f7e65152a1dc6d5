#include <gtest/gtest.h>

#include "engine/base/math.h"

namespace glitzway::engine {
namespace {

// A roll about z, then a pitch about x, then a turn about y, each taken as its own rotation.
Quat OneAfterAnother(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

TEST(Rotation, FromEulerRollsThenPitchesThenTurns) {
    const Vec3 cases[] = {{0, 0, 0},     {90, 0, 0},      {0, 90, 0},       {0, 0, 90},    {30, 45, 60},
                          {-20, 170, 5}, {0, -35, 12.5f}, {359, 181, -720}, {89.9f, 0, 45}};
    for (const Vec3& degrees : cases) {
        const Quat made = FromEuler(degrees), expected = OneAfterAnother(degrees);
        EXPECT_NEAR(std::abs(glm::dot(made, expected)), 1, 1e-6f)
            << degrees.x << ", " << degrees.y << ", " << degrees.z;
        EXPECT_NEAR(glm::length(made), 1, 1e-6f);
        // A point goes where the three rotations take it, which tells a wrong order apart from a wrong sign.
        const Vec3 point{0.3f, -1.2f, 2};
        const Vec3 moved = made * point, wanted = expected * point;
        EXPECT_NEAR(glm::distance(moved, wanted), 0, 1e-5f);
    }
}

}  // namespace
}  // namespace glitzway::engine
