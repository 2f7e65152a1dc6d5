/*
 * Checks the camera's conversions between world, screen and viewport, the box tests of its
 * projector, the list of cameras, lighting blends, culling under a bend, and the bounds and
 * decoding of meshes. Most expectations are worked out a second way, such as corner by corner, and
 * compared within a small tolerance. Cameras are moved and turned off the axes, so that a swapped
 * axis or a forgotten offset shows up in the numbers.
 */
#include "engine/graphics/camera.h"

#include <limits>

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_data.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

using CameraTest = tests::EngineTest;

TEST_F(CameraTest, ConvertsBetweenScreenAndWorldAsItsPictureIsProjected) {
    Ref<Camera> camera = Spawn<Camera>();
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetEulerAngles({0, 90, 0});
    camera->viewport = {{0.5f, 0.25f}, {0.5f, 0.5f}};
    camera->fieldOfView = 90;
    camera->orthographicSize = 4;

    struct Case {
        bool orthographic;
        Vec3 screen;
    };
    const Vec3 point{9, 4, 2};
    // Turned by 90 degrees the camera looks along x, so the point lies 8 ahead, 2 up and 1 to the
    // right. In perspective the half height at that depth is 8, so it sits 2/8 above the middle:
    // 0.25 + 0.5 * 0.625 = 0.5625 of a 960 high screen, or 540. With an orthographic size of 4 it
    // is 2/4, which gives 0.625, or 600.
    for (auto [orthographic, screen] : {Case{false, {435, 540, 8}}, {true, {465, 600, 8}}}) {
        camera->orthographic = orthographic;
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(point), screen), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001f);

        Ray ray = camera->ScreenPointToRay(Vec2(screen));
        // The point must lie on the ray at its own distance from the origin, which holds only if
        // the direction has length 1.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.001f);
        Vec4 clip = camera->viewpoint().worldToClip() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, and halving and adding 0.5 turns that into the viewport's 0
        // to 1. The matrix used for drawing and the conversion must agree.
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w / 2.f + 0.5f, Vec2(camera->WorldToViewportPoint(point))), 0.001f);
    }
}

TEST_F(CameraTest, ABoxShowsAsTheRectangleAroundItsCornersEachProjectedAlone) {
    Ref<Camera> camera = Spawn<Camera>();
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetEulerAngles({25, 70, 10});
    // Placed in the camera's own axes, 9 ahead, so that the whole box is in front of the lens
    // however the camera is turned.
    const Vec3 point = camera->transform().position() + camera->transform().rotation() * Vec3(1, -0.5f, 9);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Bounds box{point, {0.5f, 1, 2}};
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose a side on each axis: corner 5 is +x, -y, +z.
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 seen(camera->WorldToViewportPoint(box.center + box.extents * sign));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        const std::optional<Rect> seen = camera->WorldToViewportRect(box);
        ASSERT_TRUE(seen);
        EXPECT_LT(glm::distance(seen->min(), low) + glm::distance(seen->max(), high), 1e-5f);
        EXPECT_LT(glm::distance(WorldProjector(*camera).ViewportPoint(point), camera->WorldToViewportPoint(point)),
                  1e-5f);
        // A corner behind the lens has no sensible place in the picture, so there is no rectangle
        // at all rather than a wrong one.
        EXPECT_EQ(camera->WorldToViewportRect({camera->transform().position(), Vec3(1)}), std::nullopt)
            << "a box about the lens is partly behind it";
    }
}

// What shows below a line of the picture is told without a projection, and agrees with the projection everywhere: in
// front of the lens, across it and behind it, under the line, on it and over it.
TEST_F(CameraTest, ABoxLiesAheadBehindOrBelowALineWhereItsCornersDo) {
    Ref<Camera> camera = Spawn<Camera>();
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetEulerAngles({25, 70, 10});
    // Counts how often each situation came up, since a sweep that missed one would pass without
    // testing it.
    int below = 0, across = 0, behind = 0;
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const WorldProjector lens(*camera);
        for (float x = -6; x <= 6; x += 1.5f) {
            for (float y = -6; y <= 6; y += 1.5f) {
                // Starts behind the lens and steps through it, so some boxes have corners on both
                // sides. Such a box is neither ahead nor behind.
                for (float z = -2; z <= 14; z += 2) {
                    const Vec3 middle = camera->transform().position() + camera->transform().rotation() * Vec3(x, y, z);
                    const Bounds box{middle, {0.5f, 1, 0.75f}};
                    const std::optional<Rect> seen = lens.ViewportRect(box);
                    EXPECT_EQ(lens.IsAhead(box), seen.has_value()) << x << ", " << y << ", " << z;
                    bool cornerAhead = false;
                    for (int corner = 0; corner < 8; ++corner) {
                        const Vec3 toCorner(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                        cornerAhead |= lens.ViewportPoint(box.center + toCorner * box.extents).z > 0;
                    }
                    EXPECT_EQ(lens.IsBehind(box), !cornerAhead) << x << ", " << y << ", " << z;
                    behind += !cornerAhead;
                    for (const float height : {0.2f, 0.5f, 0.84f}) {
                        // With the top edge this close to the line, rounding alone could decide
                        // the answer, so the case is skipped.
                        if (seen && std::abs(seen->max().y - height) < 1e-4f) continue;
                        // A box without a rectangle must never be reported as below the line, even
                        // where parts of it are in front.
                        const bool under = seen && seen->max().y < height;
                        EXPECT_EQ(lens.ShowsBelow(box, height), under) << x << ", " << y << ", " << z << ": " << height;
                        below += under;
                        across += seen && seen->min().y < height && !under;
                    }
                }
            }
        }
    }
    EXPECT_GT(below, 50);
    EXPECT_GT(across, 50);
    EXPECT_GT(behind, 50);
}

TEST_F(CameraTest, ListsOnlyEnabledCamerasByDepth) {
    Ref<Camera> front = Spawn<Camera>(), first = Spawn<Camera>(), second = Spawn<Camera>();
    front->depth = 1;
    second->gameObject().SetTag("MainCamera");
    // The front camera was spawned first but comes last for its greater depth. The two of equal
    // depth stand in the order they were spawned.
    EXPECT_EQ(Camera::all(), (std::vector{first, second, front}));
    EXPECT_EQ(Camera::main(), second);

    second->SetEnabled(false);
    Destroy(Ref(front->gameObject()));
    Step();
    EXPECT_EQ(Camera::all(), std::vector{first});
    // The tagged camera is disabled, and the enabled one, which was not given the tag, does not
    // take its place.
    EXPECT_FALSE(Camera::main());
}

TEST_F(CameraTest, ABlendOfLightingSetsOutFromWhereverTheLastOneGotTo) {
    auto withFogAt = [](float distance) {
        auto lighting = std::make_shared<Lighting>();
        lighting->fogRange.x = distance;
        return lighting;
    };
    Ref<Camera> camera = Spawn<Camera>();
    camera->lighting = withFogAt(0);
    camera->BlendLighting(withFogAt(100), 1);
    Step(30);
    camera->BlendLighting(withFogAt(10), 1);
    Step(30);
    // Half a second into the first blend the fog is at 50. The second sets out from there, and
    // halfway from 50 to 10 is 30. Setting out from 0 would give 5, and from 100 it would give 55.
    EXPECT_NEAR(camera->presentLighting().fogRange.x, 30, 0.1f);
    // One frame more than the blend needs, so that it has surely ended and the value is exactly
    // the target.
    Step(31);
    EXPECT_EQ(camera->presentLighting().fogRange.x, 10);
}

TEST_F(CameraTest, CullsByWhereTheBendTakesThings) {
    Mat4 projection = glm::perspective(glm::radians(20.f), 1.f, 1.f, 200.f);
    Viewpoint bent({}, {}, projection, {.size = {0, -4}});
    // At a distance of 100 a view of 20 degrees reaches about 17.6 up and down. The level box is
    // therefore inside and the high one, at 40, outside, until the bend lowers both and swaps
    // them.
    Bounds level{{0, 0, 100}, Vec3(1)}, high{{0, 40, 100}, Vec3(1)}, longFloor{{0, -1, 80}, {1, 0, 70}};
    EXPECT_TRUE(bent.Unbent().Sees(level));
    EXPECT_FALSE(bent.Unbent().Sees(high));
    EXPECT_FALSE(bent.Sees(level));
    EXPECT_TRUE(bent.Sees(high));
    // The floor reaches from 10 to 150 ahead. Its near end is hardly bent and stays in view, so a
    // box must not be judged by its centre alone.
    EXPECT_TRUE(bent.Sees(longFloor));
}

// An off-centre mesh on a child with a scale of its own, under a parent turned and scaled unevenly.
TEST_F(CameraTest, AMeshKeepsWithinItsTurningBoundsHoweverItTurns) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    parent->transform().SetPosition({3, -1, 7});
    parent->transform().SetEulerAngles({20, 35, -10});
    parent->transform().SetLocalScale({2, 1, 0.5f});
    Ref<MeshRenderer> part = GameObject::Create("Part", Ref(parent->transform()))->AddComponent<MeshRenderer>();
    part->transform().SetLocalPosition({0.5f, 1, -2});
    part->transform().SetLocalScale({2, 2.5f, 2});
    // The vertices lie to one side of the origin, so turning the part swings the mesh around
    // instead of spinning it in place.
    MeshData data{std::vector<MeshVertex>(3), {0, 1, 2}};
    data.vertices[0].position = {0.8f, 0.1f, -0.3f};
    data.vertices[1].position = {1.5f, 0.4f, 0.1f};
    data.vertices[2].position = {0.9f, -0.2f, 0.5f};
    part->mesh = std::make_shared<Mesh>(data);

    const Bounds turning = part->turningBounds();
    for (float pitch = -90; pitch <= 90; pitch += 30) {
        for (float yaw = 0; yaw < 360; yaw += 45) {
            part->transform().SetLocalEulerAngles({pitch, yaw, pitch / 2});
            // Compared exactly: the turning bounds may not depend on the part's own rotation at
            // all.
            EXPECT_EQ(part->turningBounds().center, turning.center);
            EXPECT_EQ(part->turningBounds().extents, turning.extents);
            const Bounds box = part->bounds();
            // The box of each single pose must fit inside, with a little slack for rounding. The
            // parent's uneven scale stretches the swept space differently along each axis.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(turning.min(), box.min() + 1e-5f)) &&
                        glm::all(glm::lessThanEqual(box.max(), turning.max() + 1e-5f)))
                << pitch << ", " << yaw;
        }
    }
}

TEST(MeshData, RefusesADamagedFile) {
    std::string bytes = MeshData{std::vector<MeshVertex>(3), {0, 1, 2}}.Encode();
    // The whole file is decoded first, so the failures below can only come from the damage done to
    // it.
    EXPECT_EQ(MeshData::Decode(bytes).triangleCount(), 1);
    EXPECT_THROW(MeshData::Decode(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
    // Here the length is right and only the last byte differs, so checking the size is not enough
    // to refuse it.
    bytes.back() = 1;
    EXPECT_THROW(MeshData::Decode(bytes), std::runtime_error);
}

}  // namespace
}  // namespace glitzway::engine
