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

// A parent's pose times its child's, as the scene works out every world pose: the same as the whole product, to the
// bit.
TEST(Rotation, ComposedPosesAreTheWholeProduct) {
    struct Pose {
        Vec3 position, degrees, scale;
    };
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                          {{3, -2, 140.5f}, {0, 200, 0}, {0.4f, 0.4f, 0.4f}},
                          {{-0.25f, 7, 1e4f}, {30, 45, 60}, {2, 0.5f, -1}},
                          {{1, 1, 1}, {-20, 170, 5}, {1e-3f, 3, 1}}};
    for (const Pose& outer : poses) {
        for (const Pose& inner : poses) {
            const Mat4 a = Compose(outer.position, FromEuler(outer.degrees), outer.scale);
            const Mat4 b = Compose(inner.position, FromEuler(inner.degrees), inner.scale);
            const Mat4 product = ComposePoses(a, b), whole = a * b;
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 4; ++row) EXPECT_EQ(product[column][row], whole[column][row]) << column << row;
            }
        }
    }
}

}  // namespace
}  // namespace glitzway::engine
