/*
 * Sets single obstacles and pickups on an empty road and checks what meeting them does to the
 * runner. Meeting runs a table of encounters: it places the obstacle, gives one command at a set
 * distance, runs past and compares the death, the counters and the final lane. The other tests
 * cover chases, bouncers, revives, restarts and coin sounds. Contacts records the latest death,
 * and a revive does not clear that record, so a test with two deaths sees the second.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "runner/camera/camera_controller.h"
#include "runner/chasers/game_chaser_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/hud/i_run_hud.h"
#include "runner/player/empty_road_test.h"
#include "runner/runtime/game_runtime.h"
#include "support/sound_recorder.h"

namespace glitzway::tests {
namespace {

using namespace runner;
using enum PlayerCommands;
using State = PlayerState;

// Added to a pursuer's own position to get the point that has to be in view.
constexpr float kPaparazzoFaceHeight = 1.1f;

// The defaults describe an unharmed run down the middle, so a table row lists just what differs.
// An empty death means that the runner survives. Lanes lie at x = -1, 0 and 1.
struct Encounter {
    std::string name;
    std::string_view obstacle;
    float x = 0;
    /// Given when the obstacle's front is `at` ahead.
    PlayerCommands command = NONE;
    float at = 0;

    std::optional<DeathType> death;
    int stumbles = 0;
    int jumpedOver = 0;
    int rolledUnder = 0;
    float endX = 0;
};

void PrintTo(const Encounter& encounter, std::ostream* out) {
    *out << encounter.name;
}

class Contacts : public EmptyRoadTest {
protected:
    void SetUp() override {
        // The base has to load the level first: the event bus is used on the next line, and the
        // opening chase should be over before deaths are recorded.
        EmptyRoadTest::SetUp();
        GameEventManager::Events->playerDiedHorribleDeath += [this](DeathType type) { death = type; };
    }

    std::optional<DeathType> death;
};

class Meeting : public Contacts, public testing::WithParamInterface<Encounter> {};

TEST_P(Meeting, EndsAsTheRulesSay) {
    const Encounter& encounter = GetParam();
    const Obstacle& obstacle = PlaceObstacle(encounter.obstacle, encounter.x, 6);
    // With the front 6 ahead and `at` 2.5, the command comes after about 3.5 units of running. A
    // negative `at` gives it once the runner is beside the obstacle: -1 is one unit past its
    // front.
    RunTo(obstacle.selfCollider().bounds().min().z - encounter.at);
    Command(encounter.command);
    RunPast(obstacle);
    // Gives a lane change or a landing time to finish, since the final x is compared to within a
    // thousandth.
    Step(15);

    EXPECT_EQ(death, encounter.death);
    EXPECT_EQ(stumbles, encounter.stumbles);
    EXPECT_EQ(jumpedOver, encounter.jumpedOver);
    EXPECT_EQ(rolledUnder, encounter.rolledUnder);
    if (!death) {
        EXPECT_NEAR(position().x, encounter.endX, 1e-3f);
    }
}

// The three dodges show the limits of a late turn: at 1.5 it is free, at 0.6 it costs a stumble,
// and at 0.36 it is a death. Turning into a bus one unit past its front throws the runner back to
// lane 0, while at 2.3 units the turn succeeds with a stumble. An empty pair of braces stands for
// no death where later fields still need values.
INSTANTIATE_TEST_SUITE_P(Obstacles, Meeting,
                         testing::ValuesIn<std::vector<Encounter>>({
                             {"RunningIntoABarrier", "City_Barrier", 0, NONE, 2, DeathType::NORMAL},
                             {"JumpingABarrier", "City_Barrier", 0, JUMP, 2.5f, {}, 0, 1},
                             {"JumpingBesideABarrier", "City_Barrier", 1, JUMP, 2.5f},
                             {"TrippingOverCones", "City_Cones", 0, NONE, 2, {}, 1},
                             {"RunningIntoAGantry", "City_Gantry", 0, NONE, 2, DeathType::SLIDE},
                             {"RollingUnderAGantry", "City_Gantry", 0, ROLL, 2, {}, 0, 0, 1},
                             {"RollingIntoABus", "City_Bus", 0, ROLL, 2, DeathType::NORMAL},
                             {"JumpingOntoALimousine", "City_Limousine", 0, JUMP, 2.5f},
                             {"DodgingABus", "City_Bus", 0, TURN_LEFT, 1.5f, {}, 0, 0, 0, -1},
                             {"DodgingABusJustInTime", "City_Bus", 0, TURN_LEFT, 0.6f, {}, 1, 0, 0, -1},
                             {"DodgingABusTooLate", "City_Bus", 0, TURN_LEFT, 0.36f, DeathType::NORMAL},
                             {"TurningIntoTheSideOfABus", "City_Bus", 1, TURN_RIGHT, -1, {}, 1},
                             {"ClippingTheTailOfABus", "City_Bus", 1, TURN_RIGHT, -2.3f, {}, 1, 0, 0, 1},
                         }),
                         [](const auto& test) { return test.param.name; });

TEST_F(Contacts, ASecondStumbleDuringTheChaseIsACatch) {
    PlaceObstacle("City_Cones", 0, 2);
    // Both cones are placed from the same spot, with fronts 10 units apart. At speed 8 that is
    // about 1.25 seconds, so the second stumble falls within the chase that the first one starts.
    RunPast(PlaceObstacle("City_Cones", 0, 12));
    Step();
    EXPECT_EQ(death, DeathType::CHASERS_CATCH);

    Step(90);
    const engine::Camera& camera = *CameraController::Controller->gameCamera;
    auto& chasers = engine::FindObjectOfType<GameChaserController>()->transform();
    for (const char* paparazzo : {"Pair/Tall", "Pair/Stout"}) {
        const engine::Vec3 face = chasers.Find(paparazzo)->position() + engine::Vec3{0, kPaparazzoFaceHeight, 0};
        const engine::Vec3 seen = camera.WorldToViewportPoint(face);
        // A viewport point is in the picture when x and y lie between 0 and 1, and in front of the
        // camera when z is positive.
        EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
            << paparazzo << " crowds round the runner, in the picture: " << seen.x << ", " << seen.y;
    }
}

TEST_F(Contacts, ABouncerThrowsTheRunnerHigherThanAJump) {
    PlaceObstacle("City_Manhole", 0, 12);
    StepUntil([] { return Is(State::BOUNCE); });
    // Waiting for the fall to begin means that the height is read just after the rise has ended.
    StepUntil([] { return Is(State::FALL); });
    EXPECT_GT(position().y, 2);
}

TEST_F(Contacts, ASpringCartRollsOutToMeetTheRunnerWhereItIsDrawnAndIsGoneAfterARevive) {
    Obstacle& cart = PlaceObstacle("City_SpringCart", 0, 30);
    // Read before Initialize, so that it is the place where the cart was put and not one that it
    // has since moved to.
    const float drawnFront = cart.selfCollider().bounds().min().z;
    cart.Initialize();
    StepUntil([] { return Is(State::BOUNCE); });
    EXPECT_NEAR(position().z, drawnFront, 1) << "it set off in time";
    StepUntil([] { return Is(State::FALL); });
    EXPECT_GT(position().y, 2);

    Step(20);
    Command(KILL);
    const float stoppedAt = cart.transform().position().z;
    Step(30);
    EXPECT_EQ(cart.transform().position().z, stoppedAt) << "it stops when the runner dies";
    Revive();
    EXPECT_FALSE(cart.gameObject().activeSelf());

    Obstacle& waiting = PlaceObstacle("City_SpringCart", 0, 60);
    waiting.Initialize();
    // No frame passes between Initialize and the death, so this cart has had no chance to set off,
    // unlike the first one, which the revive removed.
    Command(KILL);
    Revive();
    EXPECT_TRUE(waiting.gameObject().activeSelf()) << "one that has not set off stays for the next pass";
}

TEST_F(Contacts, AReviveForgetsTheMoveThatTheRunnerDiedIn) {
    PlaceObstacle("City_Bus", 0, 2);
    Command(ROLL);
    StepUntil([] { return Is(State::DEAD); });
    EXPECT_FALSE(GameRuntime::playerIsPlaying());
    const engine::Vec3 deathPlace = position();
    Revive();

    EXPECT_EQ(player().state(), State::RUN);
    EXPECT_EQ(player().visual().localPosition(), engine::Vec3());
    // The tolerance is 4 units, half a second of running at kSpeed.
    EXPECT_NEAR(position().z, deathPlace.z, kSpeed / 2);
    // A runner still rolling from before the death would pass under the gantry and raise
    // rolledUnder; an upright one dies there.
    RunPast(PlaceObstacle("City_Gantry", 0, 3));
    Step();
    EXPECT_EQ(death, DeathType::SLIDE) << "it stands upright again";
    EXPECT_EQ(rolledUnder, 0);
}

TEST_F(Contacts, WithNoReviveLeftADeathEndsTheRun) {
    while (GameRuntime::Runtime->ReviveAvailable()) {
        Command(KILL);
        Revive();
    }
    int endings = 0;
    GameEventManager::Events->endIdle += [&] { ++endings; };
    RunPast(PlaceObstacle("City_Bus", 0, 2));
    // RunPast returns at the death, so the frames are counted from there. The end is due after 3.5
    // seconds, give or take 10 frames.
    EXPECT_NEAR(StepUntil([&] { return endings > 0; }), 3.5 * engine::Time::kStepsPerSecond, 10);
    EXPECT_NE(IRunHud::instance->state(), HudState::REVIVE1);
}

TEST_F(Contacts, NothingHurtsOrLaunchesTheRunnerAfterTheThirdStar) {
    // Both would normally take effect within a unit of running; the event for star 3 is raised
    // before any frame is stepped.
    PlaceObstacle("City_Bus", 0, 0.6f);
    PlacePickup("POW_Super", {0, 0, 1});
    GameEventManager::Events->objectiveStarReached(3);
    Step(120);
    EXPECT_FALSE(death);
    EXPECT_FALSE(Is(State::FLY));
}

TEST_F(Contacts, ARestartStandsTheRunnerAtTheOrigin) {
    // The turn and the jump move the runner sideways and upwards as well as on, so the restart has
    // to undo all three axes.
    Command(TURN_LEFT);
    Command(JUMP);
    Step(15);
    CoreEventManager::Events->levelRestart();
    Step(2);
    EXPECT_EQ(position(), engine::Vec3());
    EXPECT_EQ(player().activeWaypoint(), player().waypoints()[1]);
    EXPECT_FALSE(Is(State::JUMP) || Is(State::RUN));
}

TEST_F(Contacts, ChainedCoinsRiseInPitchUntilAnythingElseIsTaken) {
    float ahead = 1;
    for (bool chained : {true, true, true, false, true}) {
        PlacePickup("SoftCurrency", {0, 0, ahead += 1}).GetComponent<Currency>()->isPitchChained = chained;
    }
    SoundRecorder sounds;
    Step(60);
    // Each chained coin adds 0.015 to the pitch; the unchained fourth plays at 1 and starts the
    // chain again. The lists must match in length, so any other recorded sound would fail the
    // test.
    EXPECT_THAT(sounds.pitches(), testing::Pointwise(testing::FloatNear(1e-4f), {1.015f, 1.03f, 1.045f, 1.f, 1.015f}));
}

}  // namespace
}  // namespace glitzway::tests
