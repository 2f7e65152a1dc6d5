/*
 * Puts a runner on an otherwise empty road, sends it commands, swipes or keys, and steps the game
 * until a state or position is reached. The fixture's helpers wait for the end of a jump or lane
 * change and lay arcs of pickups relative to where the runner is at that moment. Several tests
 * repeat one manoeuvre over a table of speeds or distances within a single run, so each pass
 * begins where the last one left the runner. The intro tests at the end load a real level instead
 * and look at the time before the player has control.
 */
#include <gmock/gmock.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "runner/camera/camera_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/empty_road_test.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/arc.h"

namespace glitzway::tests {
namespace {

using namespace runner;
using enum PlayerCommands;
using State = PlayerState;
using testing::ElementsAre;

// Ascending, because the camera test takes the last entry as the fastest.
constexpr float kSpeeds[] = {6, 7.3f, 8.5f, 10, 12, 14};

class Movement : public EmptyRoadTest {
protected:
    // Airwalking, the state after running off a roof, counts as being in the air here, so this
    // serves falls from vehicles as well as jumps.
    int Land() {
        return StepUntil([] { return !Is(State::JUMP) && !Is(State::FALL) && !Is(State::AIRWALK); });
    }
    // The direction must not read 0 between a change and the one waiting behind it, or two swipes
    // to the right from -1 would be measured at 0 instead of 1.
    void FinishTurning() {
        StepUntil([] { return player().turnDirection() == 0; });
    }
    // The arc stands on the centre line, and its distance counts from the runner's position at the
    // time of the call, so place it before stepping any further.
    static Arc& PlaceArc(float ahead) {
        const auto arc = engine::Instantiate(engine::Resources::LoadTemplate("Specials/Arc"));
        arc->transform().SetPosition({0, 0, position().z + ahead});
        return *arc->GetComponent<Arc>();
    }
    // A pickup that has been taken is inactive but still listed by its arc, so what is left is
    // counted by the active flag and not by the size of the list.
    static auto Uncollected(const Arc& arc) {
        return std::ranges::count_if(arc.spawnedObjects(), [](auto& item) { return item->gameObject().activeSelf(); });
    }
};

TEST_F(Movement, SwipesAndKeysBecomeOneCommandEach) {
    std::vector<PlayerCommands> issued;
    CoreEventManager::Events->commandIssued += [&](PlayerCommands command) { issued.push_back(command); };

    Play("swipe left\nswipe right\nswipe up\nswipe down\nkey d\nkey left\nkey space\nkey s");
    EXPECT_THAT(issued, ElementsAre(TURN_LEFT, TURN_RIGHT, JUMP, ROLL, TURN_RIGHT, TURN_LEFT, JUMP, ROLL));

    issued.clear();
    // The drag covers 200 on both axes, so this also settles the tie: it counts as vertical and
    // gives a jump.
    Play("tap 270 400\ndrag 200 300 400 500 20");
    EXPECT_THAT(issued, ElementsAre(JUMP)) << "a tap is nothing, and a long diagonal drag is one vertical swipe";

    // The list isn't cleared here, so the size of 1 is the jump from the drag, and neither input
    // after this line may add to it.
    player().EnableInput(false);
    Play("swipe left\nkey left");
    EXPECT_EQ(issued.size(), 1u);
}

TEST_F(Movement, LaneChangesEndOnALaneCentre) {
    struct Case {
        std::vector<PlayerCommands> commands;
        float x;
        std::string_view why;
    };
    // The cases run on from one another, starting at 0: left to -1, left again stays at -1, two
    // rights go through 0 to 1, left and right come back to 1, and the last goes to 0 because the
    // roll cancels its second left. Reordering them changes the expected values.
    for (const auto& [commands, x, why] : {
             Case{{TURN_LEFT}, -1, "a plain change"},
             {{TURN_LEFT}, -1, "there is no lane beyond the edge"},
             {{TURN_RIGHT, TURN_RIGHT}, 1, "a second swipe waits for the first change"},
             {{TURN_LEFT, TURN_RIGHT}, 1, "the opposite swipe turns back"},
             {{TURN_LEFT, TURN_LEFT, ROLL}, 0, "a roll drops the waiting change"},
         }) {
        for (PlayerCommands command : commands) {
            Command(command);
            // Two steps are too few to finish a lane change, so the next command arrives while the
            // runner is still between lanes.
            Step(2);
        }
        FinishTurning();
        EXPECT_NEAR(position().x, x, 1e-4f) << why;
    }
}

TEST_F(Movement, AJumpTakesTwoThirdsOfASecond) {
    Command(JUMP);
    float peak = 0;
    const int frames = StepUntil([&] {
        // The condition runs on each step, which makes it the place to sample the height. Two
        // thirds of a second at 60 steps a second gives the 40 frames expected below.
        peak = std::max(peak, position().y);
        return !Is(State::JUMP) && !Is(State::FALL);
    });
    EXPECT_NEAR(frames, 40, 1);
    EXPECT_NEAR(peak, 1, 0.02f);
    EXPECT_EQ(position().y, 0);
}

TEST_F(Movement, AJumpAskedForWhileFallingStartsOnLandingAndARollDives) {
    Command(JUMP);
    StepUntil([] { return Is(State::FALL); });
    Command(JUMP);
    // The second jump is remembered but must not start in mid-air. The wait that follows then
    // finds it beginning exactly at road height.
    EXPECT_FALSE(Is(State::JUMP));
    StepUntil([] { return Is(State::JUMP); });
    EXPECT_EQ(position().y, 0);

    // A jump lasts about 40 steps, so after 18 the runner is near the top and would need some 22
    // more to come down. Landing within 9 shows that the roll cuts the fall short.
    Step(18);
    Command(ROLL);
    EXPECT_LE(StepUntil([] { return position().y == 0; }), 9);
    EXPECT_TRUE(Is(State::ROLL));
}

TEST_F(Movement, ASecondRollRestartsAnEarlyOneAndFollowsALateOne) {
    const int roll = engine::RoundToInt(player().rollDuration() * engine::Time::kStepsPerSecond);
    // With a roll of 40 steps, a second one asked for after 10 starts afresh and leaves 40, while
    // one asked for after 30 waits for the last 10 and then runs in full, leaving 50.
    for (auto [after, remaining] : {std::pair{roll / 4, roll}, {roll * 3 / 4, roll + roll / 4}}) {
        Command(ROLL);
        Step(after);
        Command(ROLL);
        EXPECT_NEAR(StepUntil([] { return !Is(State::ROLL); }), remaining, 2) << after;
        // The body is lowered for a roll, and its standing height has to be back once the state
        // ends, also after two rolls in a row.
        EXPECT_EQ(player().body().height(), player().standingBody().height);
    }
}

TEST_F(Movement, AWellTimedJumpTakesItsWholeArcAtEverySpeed) {
    for (float speed : kSpeeds) {
        SetSpeed(speed);
        const float rise = speed * player().defaultJumpDuration();
        Arc& arc = PlaceArc(10);
        arc.SpawnArc(rise * 0.9f, player().defaultJumpHeight(), 1.2f, Arc::Origin::MIDDLE);
        // The arc is centred on its own position, so taking off one rise before it brings the
        // runner over the middle after one jump duration. The distance of 10 given to the arc must
        // exceed the rise, or this point would already lie behind the runner.
        RunTo(arc.transform().position().z - rise);
        Command(JUMP);
        Land();
        Step(10);
        EXPECT_EQ(Uncollected(arc), 0) << speed;
    }
}

TEST_F(Movement, TheBubbleTakesItsTrailAndThePowerupAtItsEndAtEverySpeed) {
    const GameConfigData& config = GameRuntime::Runtime->gameConfig();
    for (float speed : kSpeeds) {
        SetSpeed(speed);
        Arc& trail = PlaceArc(0);
        // The trail is computed from the same height, duration and jump curve as the bounce, and
        // starts at the runner, so the bubble has to be activated before any step is taken.
        trail.SpawnJumpTrajectory(speed, 0.2f, config.bubbleBounceHeight, config.bubbleBounceDuration,
                                  player().jumpCurve(), Pickup::Create("POW_Fame"), 2);
        Activate(PowerupType::BUBBLE, config.bubbleBounceDuration);
        Land();
        EXPECT_EQ(Uncollected(trail), 0) << speed;
        // The last object is the powerup. Being above the road, it has to be caught in the air and
        // can't be picked up by simply running on.
        EXPECT_GT(trail.spawnedObjects().back()->transform().position().y, 0) << speed;
    }
}

TEST_F(Movement, RampsLeadOverRoofsAndOffThemWithoutAStumbleAtEverySpeed) {
    for (auto [rampId, vehicleId, roof] :
         {std::tuple{"Ramp", "City_Limousine", 0.8f}, {"HighRamp", "City_Bus", 1.6f}}) {
        for (float speed : kSpeeds) {
            SCOPED_TRACE(fmt::format("{} at {}", rampId, speed));
            SetSpeed(speed);
            float ahead = 2;
            for (const char* id : {rampId, vehicleId, vehicleId}) {
                // Adding each piece's length to the distance sets the ramp and the two vehicles
                // end to end, leaving no gap to fall into.
                ahead += PlaceObstacle(id, 0, ahead).selfCollider().bounds().size().z;
            }
            const float end = position().z + ahead;
            RunTo(end - 6);
            StepUntil([&] {
                EXPECT_NEAR(position().y, roof, 0.01f);
                // A death ends the wait too, as a dead runner would not reach the edge of the
                // roof.
                return position().z > end - 0.3f || Is(State::DEAD);
            });
            RunTo(end + 0.3f);
            EXPECT_TRUE(Is(State::AIRWALK));
            Land();
            ASSERT_EQ(position().y, 0);
            ASSERT_EQ(stumbles, 0);
        }
    }
}

TEST_F(Movement, TheCameraKeepsTheRunnerInViewOnARoofInFlightAndInTheShoes) {
    const engine::Camera& camera = *CameraController::Controller->gameCamera;
    const auto inView = [&](const char* where) {
        // Both the middle of the body and the top of the head must be inside the picture: in front
        // of the camera, and between 0 and 1 across and up.
        for (float height : {player().standingBody().height / 2, player().standingBody().height}) {
            const engine::Vec3 seen = camera.WorldToViewportPoint(position() + engine::Vec3{0, height, 0});
            EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                << where << " at " << position().z << ", height " << height << ": " << seen.x << ", " << seen.y;
        }
    };
    SetSpeed(kSpeeds[std::size(kSpeeds) - 1]);
    Command(TURN_RIGHT);
    float ahead = 2;
    for (const char* id : {"HighRamp", "City_Bus", "City_Bus"}) {
        ahead += PlaceObstacle(id, 1, ahead).selfCollider().bounds().size().z;
    }
    const float end = position().z + ahead;
    StepUntil([&] {
        inView("up the ramp");
        return position().y > 1.5f;
    });
    Command(JUMP);
    StepUntil([&] {
        inView("jumping off the roof");
        return position().z > end + 1;
    });
    Land();
    Activate(PowerupType::SUPER_COSTUME, 2);
    const int frames = StepUntil([&] {
        inView("in flight");
        // Leaving the flying state isn't enough, because the runner still has to come down. The
        // frame count below rules out that this held at the very start, before the flight began.
        return !Is(State::FLY) && position().y == 0;
    });
    EXPECT_GT(frames, 60) << "it flew";

    Activate(PowerupType::SHOES, 2);
    Command(JUMP);
    StepUntil([&] {
        inView("in a jump in the shoes");
        return !Is(State::JUMP) && !Is(State::FALL);
    });
    ASSERT_EQ(stumbles, 0);
}

TEST_F(Movement, AJumpThatComesDownAnywhereOnARampLandsOnIt) {
    // Tries 22 distances, from 0.5 to 5.75, so that the jump comes down on different parts of the
    // slope.
    for (float takeOff = 0.5f; takeOff < 6; takeOff += 0.25f) {
        const Obstacle& ramp = PlaceObstacle("HighRamp", 0, takeOff);
        Command(JUMP);
        RunTo(ramp.selfCollider().bounds().max().z - 0.3f);
        EXPECT_NEAR(position().y, 1.6f, 0.05f) << takeOff;
        // The ramp has to be behind and the runner back on the road before the next pass, which
        // jumps at once.
        RunPast(ramp);
        Land();
    }
}

TEST_F(Movement, TheTutorialLetsOnlyTheAwaitedCommandThrough) {
    GameEventManager::Events->tutorialStart();
    Command(JUMP);
    GameEventManager::Events->tutorialCommandFilter(ROLL);
    Command(JUMP);
    // Covers both jumps above: the one sent before any command was awaited, and the one sent while
    // a roll was.
    EXPECT_FALSE(Is(State::JUMP));
    Command(ROLL);
    EXPECT_TRUE(Is(State::ROLL));

    GameEventManager::Events->tutorialEnd();
    Command(JUMP);
    EXPECT_TRUE(Is(State::JUMP));
}

using Intro = GameTest;

TEST_F(Intro, ASidewaysSwipeBeforeTheFirstRunDoesNothing) {
    LoadLevel(driver(), 1);
    // Control is granted by hand, so the swipe can't be ignored merely for want of control. What
    // must hold it back is that the run hasn't started.
    PlayerController::SetCanControl(true);
    Play("swipe left\nstep 20");
    EXPECT_EQ(PlayerController::player->transform().position(), engine::Vec3());
    EXPECT_EQ(PlayerController::player->turnDirection(), 0);
}

TEST_F(Intro, TheRunnerNeverLosesItsFaceWhileItChangesExpression) {
    LoadLevel(driver(), 2);
    std::vector<engine::Ref<engine::MeshRenderer>> faces;
    engine::Ref<engine::MeshRenderer> head;
    // Inactive objects are included, since a face that isn't showing at this moment would
    // otherwise be missing from the list.
    for (const auto& model : PlayerController::player->gameObject().GetComponentsInChildren<engine::MeshRenderer>(
             engine::Search::IncludeInactive)) {
        const std::string& name = model->gameObject().name();
        if (name == "Face" || name == "Blink" || name == "Joy" || name == "Ouch" || name == "Sad")
            faces.push_back(model);
        if (name == "Head") head = model;
    }
    ASSERT_EQ(faces.size(), 5);
    const auto showsAFace = [&] { return std::ranges::any_of(faces, &engine::MeshRenderer::isRunning); };
    // Ends when the player gets control, with twelve seconds as the limit in case that doesn't
    // happen.
    for (int frame = 0; frame < 12 * engine::Time::kStepsPerSecond && !PlayerController::CanControl(); ++frame) {
        driver().Step();
        // A frame without a face is acceptable while the head itself is hidden.
        EXPECT_TRUE(!head->isRunning() || showsAFace()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace glitzway::tests
