#include "runner/world/lens_clearance.h"

#include <gtest/gtest.h>

#include "engine/animation/idle_motions.h"
#include "engine/graphics/mesh_data.h"
#include "support/engine_test.h"

namespace glitzway::runner {
namespace {

using engine::Vec3;

std::shared_ptr<engine::Mesh> Block(Vec3 half) {
    std::vector<engine::MeshVertex> corners;
    for (int corner = 0; corner < 8; ++corner)
        corners.push_back({half * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1)});
    return std::make_shared<engine::Mesh>(engine::MeshData{corners, {0, 1, 2}});
}

class LensClearanceTest : public tests::EngineTest {};

// Twelve units off, beyond where the lens's nearness shrinks anything, a model whose middle shows just under the HUD's
// band: a tall one reaches into it and must shrink there frame after frame as it spins, while a small one keeps its
// size until its mesh is changed for a tall one.
TEST_F(LensClearanceTest, AModelThatReachesUpIntoTheHudsBandStaysSmallThereAsItTurnsOrChangesItsMesh) {
    Spawn<engine::Camera>()->gameObject().AddComponent<LensKeeper>();
    const auto tall = Block({0.1f, 1, 0.1f}), small = Block(Vec3(0.1f));
    // A lens of sixty degrees shows 13.9 units of height at twelve off: a middle at 4.16 up shows at 0.8.
    for (const bool swapped : {false, true}) {
        engine::MeshRenderer& model = *Spawn<engine::MeshRenderer>();
        model.mesh = swapped ? small : tall;
        model.transform().SetPosition({0, 4.16f, 12});
        model.gameObject().AddComponent<engine::Spin>();
        model.gameObject().AddComponent<LensClearance>();
        Step(3);
        if (swapped) {
            EXPECT_EQ(model.transform().localScale().y, 1) << "a small model well under the band";
            model.mesh = tall;
            Step();
        }
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            ASSERT_LT(model.transform().localScale().y, 0.5f)
                << (swapped ? "changed for a tall mesh" : "spinning") << ", frame " << frame;
        }
        engine::DestroyImmediate(engine::Ref(model.gameObject()));
    }
}

}  // namespace
}  // namespace glitzway::runner
