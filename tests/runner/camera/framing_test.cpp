#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/ui_query.h"
#include "runner/chasers/game_chaser_controller.h"
#include "runner/events/game_event_manager.h"
#include "runner/hud/i_run_hud.h"
#include "runner/objective/objective.h"
#include "runner/player/empty_road_test.h"

namespace glitzway::tests {
namespace {

using namespace runner;
using engine::Rect;
using engine::Vec3;
using enum PlayerCommands;

/// Nothing that a camera shows may come nearer to its lens than this: from a tenth of a unit, where the picture
/// begins, a paparazzo's hat would fill half of it.
constexpr float kClearance = 0.3f;
/// The middle of the runner, above its feet.
constexpr float kRunnerMiddle = 0.45f;
constexpr std::string_view kTip = "The paparazzi are on your heels! Do not stumble again.";

struct Shot {
    std::string name;
    float seconds;
    /// In the lane at this x, each obstacle's front this far ahead.
    float x = 0;
    std::vector<std::pair<std::string_view, float>> obstacles;
    bool victory = false;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

/// Where a box shows on the screen; none when some of it is behind the lens.
std::optional<Rect> ScreenRectOf(const engine::Camera& camera, const engine::Bounds& box) {
    engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 seen = camera.WorldToScreenPoint(box.center + box.extents * sign);
        if (seen.z <= 0) return std::nullopt;
        low = glm::min(low, engine::Vec2(seen));
        high = glm::max(high, engine::Vec2(seen));
    }
    return Rect{low, high - low};
}

/// The catch, the deaths and the victory, looked at frame by frame while a tip shows all the time.
class Framing : public EmptyRoadTest, public testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        EmptyRoadTest::SetUp();
        _tipPlate = engine::GameObject::Find("Tips")->transform().Find("Wrapper/Banner/Plate");
        _chasers = engine::FindObjectOfType<GameChaserController>()->transform();
    }

    /// The topmost camera that draws the runner.
    static const engine::Camera& Filming() {
        const int layer = player().visual().gameObject().layer();
        const std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::all();
        for (const auto& camera : cameras | std::views::reverse) {
            if (!camera->targetTexture && camera->cullingMask.Has(layer)) return *camera;
        }
        throw std::runtime_error("no camera shows the runner");
    }

    void Look(int frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        const engine::Camera& camera = Filming();
        const Vec3 lens = camera.transform().position();
        for (engine::Transform* character : {&player().visual(), _chasers.get()}) {
            for (const auto& part : character->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!part->enabled() || !camera.cullingMask.Has(part->gameObject().layer())) continue;
                const engine::Bounds box = part->bounds();
                ASSERT_GE(glm::distance(box.ClosestPoint(lens), lens), kClearance)
                    << "the lens is in " << part->gameObject().name() << " of " << character->gameObject().name();
            }
        }

        const Vec3 middle = camera.WorldToViewportPoint(player().visual().position() + engine::kUp * kRunnerMiddle);
        ASSERT_TRUE(middle.z > 0 && middle.x > 0 && middle.x < 1 && middle.y > 0 && middle.y < 1)
            << "the runner is out of the picture: " << middle.x << ", " << middle.y;

        const std::optional<Rect> tip = engine::ScreenRectOf(_tipPlate->gameObject());
        if (!tip) return GameEventManager::Events->showTip(std::string(kTip));
        // The offer of a revive and the result dim the world and the tips alike.
        const HudState hud = IRunHud::instance->state();
        if (hud != HudState::RUN && hud != HudState::END_IDLE) return;
        const auto face =
            player().visual().Find("Lean/Body/Hips/Torso/Head/Face")->gameObject().GetComponent<engine::MeshRenderer>();
        if (const auto seen = ScreenRectOf(camera, face->bounds())) {
            ASSERT_FALSE(Overlap(*seen, *tip)) << "the tip lies across the runner's face" << seen->min().y << " "
                                               << seen->max().y << " tip " << tip->min().y;
        }
        for (const engine::VisibleText& text : engine::VisibleTexts()) {
            ASSERT_FALSE(text.text == "STAR!" && Overlap(text.rect, *tip)) << "the star's label covers the tip";
        }
    }

    engine::Ref<engine::Transform> _tipPlate;
    engine::Ref<engine::Transform> _chasers;
};

TEST_P(Framing, KeepsTheLensOutOfEveryCharacterTheRunnerInThePictureAndTheTipOffItsFace) {
    const Shot& shot = GetParam();
    if (shot.x != 0) Command(shot.x > 0 ? TURN_RIGHT : TURN_LEFT);
    for (auto [id, ahead] : shot.obstacles) PlaceObstacle(id, shot.x, ahead);
    if (shot.victory) GameEventManager::Events->objectiveStarReached(Objective::kAllStars);
    const int frames = static_cast<int>(shot.seconds * engine::Time::kStepsPerSecond);
    for (int frame = 0; frame < frames && !HasFatalFailure(); ++frame) {
        Look(frame);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Presentations, Framing,
                         testing::ValuesIn<std::vector<Shot>>({
                             {"TheCatch", 6, 0, {{"City_Cones", 2}, {"City_Cones", 12}}},
                             {"TheCatchInTheRightLane", 6, 1, {{"City_Cones", 4}, {"City_Cones", 14}}},
                             // Long enough for the offer of a revive to run out, and for the result to stay up.
                             {"ADeathAtABarrier", 25, 0, {{"City_Barrier", 6}}},
                             {"ASlideUnderAGantryInTheLeftLane", 8, -1, {{"City_Gantry", 6}}},
                             {"TheVictory", 5, 0, {}, true},
                         }),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace glitzway::tests
