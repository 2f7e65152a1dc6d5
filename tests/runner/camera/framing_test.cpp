#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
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
constexpr float kRollFrom = 2.4f;
/// More opaque than this, a prop hides what lies behind it.
constexpr float kSeeThrough = 0.5f;

struct Shot {
    std::string name;
    float seconds;
    /// In the lane at this x, each obstacle's front this far ahead.
    float x = 0;
    std::vector<std::pair<std::string_view, float>> obstacles;
    bool victory = false;
    /// Rolls under the first obstacle, from as far as the roll lesson asks it to.
    bool roll = false;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

/// Whether the straight line between two points runs through a box.
bool Crosses(Vec3 from, Vec3 to, const engine::Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float span = to[axis] - from[axis];
        if (std::abs(span) < 1e-6f) {
            if (from[axis] < box.min()[axis] || from[axis] > box.max()[axis]) return false;
            continue;
        }
        float near = (box.min()[axis] - from[axis]) / span, far = (box.max()[axis] - from[axis]) / span;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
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
        std::vector<engine::Transform*> shown{&player().visual(), _chasers.get()};
        for (const auto& prop : _props) shown.push_back(&prop->transform());
        for (engine::Transform* character : shown) {
            for (const auto& part : character->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!part->enabled() || !camera.cullingMask.Has(part->gameObject().layer())) continue;
                const engine::Bounds box = part->bounds();
                ASSERT_GE(glm::distance(box.ClosestPoint(lens), lens), kClearance)
                    << "the lens is in " << part->gameObject().name() << " of " << character->gameObject().name();
            }
        }

        const Vec3 runnerMiddle = player().visual().position() + engine::kUp * kRunnerMiddle;
        for (const auto& prop : _props) {
            const auto model = prop->transform().Find("Model")->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_FALSE(model->color.a > kSeeThrough && Crosses(lens, runnerMiddle, prop->selfCollider().bounds()))
                << prop->gameObject().name() << " hides the runner";
            ASSERT_FALSE(Is(PlayerState::DEAD) && model->color.a < 1) << "what the runner ran into fades";
        }

        const Vec3 middle = camera.WorldToViewportPoint(runnerMiddle);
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
    std::vector<engine::Ref<Obstacle>> _props;
};

TEST_P(Framing, KeepsTheLensOutOfEveryCharacterTheRunnerInThePictureAndTheTipOffItsFace) {
    const Shot& shot = GetParam();
    if (shot.x != 0) Command(shot.x > 0 ? TURN_RIGHT : TURN_LEFT);
    for (auto [id, ahead] : shot.obstacles) _props.emplace_back(PlaceObstacle(id, shot.x, ahead));
    if (shot.victory) GameEventManager::Events->objectiveStarReached(Objective::kAllStars);
    const int frames = static_cast<int>(shot.seconds * engine::Time::kStepsPerSecond);
    bool rolling = false;
    for (int frame = 0; frame < frames && !HasFatalFailure(); ++frame) {
        if (shot.roll && !rolling && _props.front()->selfCollider().bounds().min().z - position().z < kRollFrom) {
            Command(ROLL);
            rolling = true;
        }
        Look(frame);
        Step();
    }
    if (shot.roll) {
        EXPECT_EQ(rolledUnder, 1) << "the runner rolled under it";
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
                             {"ARollUnderTheLessonsWideBanner", 2, 0, {{"City_WideGantry", 6}}, false, true},
                             {"ARollUnderAGantryInTheRightLane", 2, 1, {{"City_Gantry", 6}}, false, true},
                             {"ARollUnderALightRig", 2, 0, {{"Studios_WideLightRig", 6}}, false, true},
                         }),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace glitzway::tests
