/*
 * Checks what the swipe tutorial of level 1 shows and where on the screen it shows it. The first
 * fixture raises the game's events by hand and reads back the tips, arrows and hand that
 * TutorialUI puts up in answer. The second plays the level through, turns the runner, the obstacle
 * and the parts of the lesson into screen rectangles, and checks on each frame that they stay
 * apart. Both depend on the engine's time scale, which is static state: at 0 the game stands
 * still, and an answered lesson sets it going again.
 */
#include "screens/tips/swipe_tutorial.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_query.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/world/obstacle.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::CoreEventManager;
using runner::GameEventManager;
using runner::PlayerCommands;
using testing::ElementsAre;

class SwipeTutorial : public tests::GameTest {
protected:
    SwipeTutorial() {
        ComeBackWithACharacter();
        OpenLevel(1);
        Play("step 5");
        tutorial = engine::FindObjectOfType<TutorialUI>();
        // Subscribed before tutorialStart, so a tip raised by the start itself would be recorded
        // as well. The first test expects exactly six tips for its six calls of Ask, so the start
        // must raise none.
        GameEventManager::Events->showTip += {tutorial.get(), [this](const std::string& tip) { tips.push_back(tip); }};
        GameEventManager::Events->tutorialStart();
    }

    // Asks for activeInHierarchy, so a part under a hidden parent counts as hidden even if its own
    // flag is on. The result of Find is used unchecked, so the path has to exist.
    bool Shown(std::string_view part) const {
        return tutorial->transform().Find(part)->gameObject().activeInHierarchy();
    }
    void Ask(PlayerCommands command) { GameEventManager::Events->tutorialCommandFilter(command); }

    engine::Ref<TutorialUI> tutorial;
    std::vector<std::string> tips;
};

TEST_F(SwipeTutorial, EachStopAsksForItsMoveAndTheSecondTimeInOtherWords) {
    // The order matters, since the second TURN_RIGHT and the second JUMP must bring different
    // words from the first. TURN_LEFT comes last, after ROLL, so the arrow checks below also show
    // that the arrow of the lesson before has gone.
    for (PlayerCommands command : {PlayerCommands::TURN_RIGHT, PlayerCommands::TURN_RIGHT, PlayerCommands::JUMP,
                                   PlayerCommands::JUMP, PlayerCommands::ROLL, PlayerCommands::TURN_LEFT})
        Ask(command);
    EXPECT_THAT(tips, ElementsAre("Swipe <color=#ed008cff>RIGHT</color> to get out of the way",
                                  "Swipe right to meet your <color=#ed008cff>FANS</color>!",
                                  "Swipe up to <color=#ed008cff>JUMP</color> over the barrier",
                                  "<color=#ed008cff>JUMP</color> again!",
                                  "Swipe down to <color=#ed008cff>ROLL</color> under the banner",
                                  "Swipe <color=#ed008cff>LEFT</color> to change lanes"));
    EXPECT_TRUE(Shown("Panel/Arrows/Left"));
    EXPECT_FALSE(Shown("Panel/Arrows/Down"));
}

TEST_F(SwipeTutorial, OnlyTheMoveAskedForOrLeavingTheStopClearsIt) {
    Ask(PlayerCommands::JUMP);
    // A command other than the one asked for must leave the lesson up; only the JUMP two lines
    // down answers it.
    CoreEventManager::Events->commandIssued(PlayerCommands::ROLL);
    EXPECT_TRUE(Shown("Panel/Arrows/Up"));
    CoreEventManager::Events->commandIssued(PlayerCommands::JUMP);
    EXPECT_FALSE(Shown("Panel/Arrows/Up"));
    EXPECT_FALSE(Shown("Panel/Hand/Finger"));

    Ask(PlayerCommands::ROLL);
    // NONE stands for leaving the stop: it clears the lesson although no ROLL was ever issued.
    Ask(PlayerCommands::NONE);
    EXPECT_FALSE(Shown("Panel/Arrows/Down"));
    EXPECT_FALSE(Shown("Panel/Banner"));
}

TEST_F(SwipeTutorial, TheHandSwipesWhileTheGameStandsStill) {
    // With game time stopped, the hand can only get ahead if it moves by real time. The scale is
    // put back at the end because it outlives the objects of this test.
    engine::Time::SetTimeScale(0);
    Ask(PlayerCommands::TURN_LEFT);
    engine::Transform& hand = *tutorial->transform().Find("Panel/Hand/Finger");
    const engine::Vec3 target = tutorial->transform().Find("Panel/Hand/LeftPos")->localPosition();
    EXPECT_EQ(hand.localPosition(), tutorial->transform().Find("Panel/Hand/RightPos")->localPosition());
    Play("step 30");
    // After 30 steps the hand has covered 1 of the 3.4 units between the two positions, so 2.4 are
    // left. At that pace the whole way takes 102 steps, and the 80 further steps below bring it to
    // 110, enough to land exactly on the target.
    EXPECT_NEAR(glm::length(hand.localPosition() - target), 3.4f - 1, 0.05f);
    Play("step 80");
    EXPECT_EQ(hand.localPosition(), target);
    engine::Time::SetTimeScale(1);
}

/// The tutorial level played through, each lesson looked at from the moment it asks for its move until well after
/// the game has come to a stand.
class SwipeTutorialOnTheRoad : public tests::GameTest {
protected:
    /// How much of the screen's height shows between the runner's head and what it is to roll under, while the game
    /// waits for the roll: enough to read the bar as ahead and not as already overhead.
    static constexpr float kClearSky = 0.05f;

    /// Around these points of the world, as its camera shows them.
    static engine::Rect OnScreen(const std::vector<engine::Vec3>& points) {
        // Grows a box around the projected points, dropping their depth. Points seen at (10, 40)
        // and (30, 20) give a corner at (10, 20) and a size of (20, 20). The upper corner starts
        // from lowest() because min() of a float is the smallest positive value, not the most
        // negative one.
        const engine::Camera& camera = *engine::Camera::main();
        engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const engine::Vec3& point : points) {
            low = glm::min(low, engine::Vec2(camera.WorldToScreenPoint(point)));
            high = glm::max(high, engine::Vec2(camera.WorldToScreenPoint(point)));
        }
        return {low, high - low};
    }

    /// Around every point of the runner's shown parts.
    static engine::Rect Runner() {
        std::vector<engine::Vec3> points;
        engine::GameObject& runner = runner::PlayerController::player->visual().gameObject();
        // Goes through the vertices themselves rather than a bounding box, whose empty corners
        // could seem to touch the lesson. Parts that are not drawn are left out, as they would
        // widen the rectangle unseen.
        for (const auto& part : runner.GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!part->mesh || !part->enabled() || !part->gameObject().activeInHierarchy()) continue;
            const engine::Mat4 toWorld = part->transform().localToWorld();
            for (const engine::MeshVertex& vertex : part->mesh->data().vertices)
                points.emplace_back(toWorld * engine::Vec4(vertex.position, 1));
        }
        return OnScreen(points);
    }

    /// What stops the runner, of the nearest of these obstacles ahead: the bar of something to roll under.
    static engine::Rect Nearest(std::string_view id) {
        const float runner = runner::PlayerController::player->transform().position().z;
        std::optional<engine::Bounds> nearest;
        for (const engine::Ref<runner::Obstacle>& obstacle : engine::FindObjectsOfType<runner::Obstacle>()) {
            const engine::Bounds box = obstacle->selfCollider().bounds();
            // An obstacle counts only while its near face is still in front of the runner's
            // position; once the runner has reached that face, the next one of the same id is
            // taken.
            if (obstacle->id() == id && box.min().z > runner && (!nearest || box.min().z < nearest->min().z))
                nearest = box;
        }
        if (!nearest) throw std::runtime_error(fmt::format("no {} ahead", id));
        std::vector<engine::Vec3> corners;
        // All eight corners are projected, since under perspective any of them may end up
        // outermost on the screen.
        for (const float x : {nearest->min().x, nearest->max().x})
            for (const float y : {nearest->min().y, nearest->max().y})
                for (const float z : {nearest->min().z, nearest->max().z}) corners.emplace_back(x, y, z);
        return OnScreen(corners);
    }

    // Two rectangles overlap only if they do so on both axes. The comparison is strict, so spans
    // of 0 to 10 and 10 to 20 merely touch and do not count.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return glm::all(glm::lessThan(a.min(), b.max())) && glm::all(glm::lessThan(b.min(), a.max()));
    }
};

TEST_F(SwipeTutorialOnTheRoad, NoLessonCoversTheRunnerAndTheRollLessonLeavesItsBannerInSight) {
    struct Lesson {
        std::string_view asks, swipe, arrow;
        /// What the move clears, to be seen apart from the lesson and the runner; empty where the arrow may lie on it.
        std::string_view obstacle;
    };
    ComeBackWithACharacter();
    OpenLevel(1);
    const engine::Ref<TutorialUI> tutorial = engine::FindObjectOfType<TutorialUI>();
    for (const auto [asks, swipe, arrow, obstacle] :
         {Lesson{"Swipe LEFT", "left", "Left", ""}, Lesson{"Swipe RIGHT", "right", "Right", ""},
          Lesson{"JUMP over", "up", "Up", ""}, Lesson{"ROLL under", "down", "Down", "City_WideGantry"}}) {
        SCOPED_TRACE(asks);
        Play(fmt::format("wait-text {}", asks));
        int still = 0;
        // Runs until 120 frames with the game stopped have been seen, and gives up after 900 so
        // that a game that never stops fails instead of hanging. The frames before the stop are
        // checked too. HasFatalFailure catches failures recorded inside called functions, which do
        // not leave this loop by themselves.
        for (int frame = 0; frame < 900 && still < 120 && !HasFatalFailure(); ++frame, Play("step 1")) {
            SCOPED_TRACE(fmt::format("frame {}", frame));
            if (engine::Time::timeScale() == 0) ++still;
            const engine::Rect runner = Runner();
            const bool clears = !obstacle.empty();
            // The empty rectangle is only a filler: each use of it below is guarded by clears.
            const engine::Rect cleared = clears ? Nearest(obstacle) : engine::Rect{};
            ASSERT_FALSE(clears && Overlap(cleared, runner)) << "the runner stands under the " << obstacle;
            if (clears && engine::Time::timeScale() == 0) {
                // Screen heights grow upwards, so this is the gap from the top of the runner to
                // the bottom of the bar. On a screen 1000 high it must be at least 50.
                ASSERT_GE(cleared.min().y - runner.max().y, kClearSky * static_cast<float>(engine::Screen::height()))
                    << "the game stands still with the " << obstacle << " over the runner's head";
            }
            for (const std::string& part : {fmt::format("Panel/Arrows/{}", arrow), std::string("Panel/Hand/Finger"),
                                            std::string("Panel/Banner")}) {
                const std::optional<engine::Rect> seen =
                    engine::ScreenRectOf(tutorial->transform().Find(part)->gameObject());
                ASSERT_TRUE(seen) << part << " is hidden";
                ASSERT_FALSE(Overlap(*seen, runner)) << part << " covers the runner";
                ASSERT_FALSE(clears && Overlap(*seen, cleared)) << part << " covers the " << obstacle;
            }
        }
        EXPECT_EQ(still, 120) << "the game did not come to a stand";
        // The swipe is what sets the game going again, and the next lesson can only be reached
        // once it has.
        Play(fmt::format("swipe {}", swipe));
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
    Play("wait-text That's a take");
}

}  // namespace
}  // namespace glitzway::screens
