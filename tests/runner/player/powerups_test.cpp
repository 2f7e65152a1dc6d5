/*
 * Activates powerups, by pickup or directly, on an otherwise empty road and checks their timers,
 * their effect on coins, jumps and collisions, and that each effect is undone at the end. Effects
 * are measured by playing: a coin is laid and run past, or a jump is made and its peak read.
 * Timers run on game steps, 60 to the second, so the order and length of the steps in a test
 * decide which powerups are still active at each check.
 */
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/empty_road_test.h"
#include "runner/powerups/powerup.h"
#include "runner/runtime/game_runtime.h"

namespace glitzway::tests {
namespace {

using namespace runner;
using enum PowerupType;
using State = PlayerState;

class Powerups : public EmptyRoadTest {
protected:
    static bool IsActive(PowerupType type) { return player().powerupManager().IsActive(type); }

    /// What the runner is credited for a coin there.
    int CoinsFrom(engine::Vec3 ahead) {
        const int before = GameRuntime::Runtime->softCurrencyCollected();
        PlacePickup("SoftCurrency", ahead);
        // Runs 4 beyond the coin before counting, so that it has either been taken or been left
        // behind.
        RunTo(position().z + ahead.z + 4);
        return GameRuntime::Runtime->softCurrencyCollected() - before;
    }

    float JumpPeak() {
        Command(PlayerCommands::JUMP);
        // A jump turns into a fall at its top, so the height at the first falling step is the
        // peak. The second wait brings the runner down, ready for another call.
        StepUntil([] { return Is(State::FALL); });
        const float peak = position().y;
        StepUntil([] { return !Is(State::FALL); });
        return peak;
    }
};

TEST_F(Powerups, EachPickupStartsItsPowerupForTheOwnedDuration) {
    for (auto [id, type] : {std::pair{"POW_Double", DOUBLE_STARS},
                            {"POW_Magnet", MAGNET},
                            {"POW_Shoes", SHOES},
                            {"POW_Fame", FAME_BOOST},
                            {"POW_Super", SUPER_COSTUME}}) {
        PlacePickup(id, {0, 0, 2});
        StepUntil([type] { return IsActive(type); });
        EXPECT_GT(player().powerupManager().handler(type).timeLeft(), 5) << id;
    }
    EXPECT_EQ(GameRuntime::Runtime->tempMultiplier, 2);
    EXPECT_THROW(Activate(NONE, 1), std::out_of_range);

    int expiries = 0;
    CoreEventManager::Events->powerupExpired += [&](PowerupType) { ++expiries; };
    GameEventManager::Events->runEnd(RunResult::QUIT);
    // All five must still be running when the run ends, the first one included, since each is
    // expected to expire exactly once here.
    EXPECT_EQ(expiries, 5);
    EXPECT_EQ(GameRuntime::Runtime->tempMultiplier, 1);
}

TEST_F(Powerups, ATimerRestartsWithoutStackingAndStandsStillWhileDead) {
    Activate(MAGNET, 1);
    Step(30);
    Activate(MAGNET, 1);
    Step(15);
    Command(PlayerCommands::KILL);
    Step(90);
    GameEventManager::Events->playerRevive(player());
    // The second activation sets the timer back to 60 steps, 15 of which pass before the death,
    // leaving 45. Added-up durations would leave 75, and a timer that ran on through the 90 steps
    // of death would have expired.
    EXPECT_NEAR(StepUntil([] { return !IsActive(MAGNET); }), 45, 1);
}

TEST_F(Powerups, TheMagnetReachesOtherLanesAndTheDoublerCountsTwice) {
    EXPECT_EQ(CoinsFrom({0, 0, 5}), 1);
    EXPECT_EQ(CoinsFrom({1, 0, 5}), 0);
    Activate(MAGNET, 3);
    EXPECT_EQ(CoinsFrom({1, 1, 5}), 1);
    Activate(DOUBLE_STARS, 10);
    EXPECT_EQ(CoinsFrom({-1, 0, 5}), 2);
    // The doubler lasts longer than the magnet, so the next coin shows that doubling alone doesn't
    // reach another lane.
    StepUntil([] { return !IsActive(MAGNET); });
    EXPECT_EQ(CoinsFrom({1, 0, 5}), 0);
}

TEST_F(Powerups, ShoesRaiseTheJumpOnceHoweverOftenTheyAreTakenAndReachDownToTheRoad) {
    const float plain = JumpPeak();
    const auto field = player().transform().Find("Powerups/MagnetField")->gameObject().GetComponent<engine::Collider>();
    Activate(SHOES, 4);
    const engine::Vec3 center = field->center();
    Activate(SHOES, 4);
    // The shoes move the magnet field, and taking them again while they are active must not move
    // it a second time.
    EXPECT_EQ(field->center(), center);
    EXPECT_NEAR(JumpPeak(), plain + GameRuntime::Runtime->gameConfig().shoesJumpHeightModifier, 0.02f);

    // The coin lies on the road while the runner is in the air above it, so it is the lowered
    // field that has to take it.
    Command(PlayerCommands::JUMP);
    EXPECT_EQ(CoinsFrom({0, 0, 4}), 1);
    StepUntil([] { return !IsActive(SHOES); });
    EXPECT_NEAR(JumpPeak(), plain, 1e-3f);
}

TEST_F(Powerups, TheBubblePassesThroughObstaclesUntilARollPopsIt) {
    PlaceObstacle("City_Bus", 0, 0.5f);
    Activate(BUBBLE, 2);
    // One second in, the bubble has another to go, so its end after the roll is the roll's doing
    // and not the timer's.
    Step(60);
    ASSERT_TRUE(Is(State::INVULNERABLE | State::BOUNCE));
    Command(PlayerCommands::ROLL);
    EXPECT_FALSE(IsActive(BUBBLE) || Is(State::INVULNERABLE));
}

TEST_F(Powerups, NothingDisturbsAFlight) {
    const float radius = player().body().radius();
    Command(PlayerCommands::JUMP);
    StepUntil([] { return Is(State::FALL); });
    // Leaves a jump waiting for the landing when the flight starts. It must not break into the
    // flight.
    Command(PlayerCommands::JUMP);
    Activate(SUPER_COSTUME, 7);
    Activate(BUBBLE, 0.5f);
    // The half-second bubble runs out after 30 of these steps. Its end must not take away the
    // invulnerability that the flight still needs.
    Step(60);
    EXPECT_TRUE(Is(State::FLY | State::INVULNERABLE)) << "the bubble has expired";

    Activate(SUPER_COSTUME, 7);
    // Twice the original radius and not four times, although the costume was activated twice.
    EXPECT_EQ(player().body().radius(), radius * 2);
    Step(300);
    EXPECT_NEAR(position().y, PlayerController::kSkyLineHeight, 0.1f);
    EXPECT_GT(GameRuntime::Runtime->softCurrencyCollected(), 5) << "the coins in the sky are within reach";

    StepUntil([] { return position().y == 0; });
    EXPECT_EQ(player().body().radius(), radius);
    EXPECT_EQ(GameRuntime::Runtime->modifiedSpeed(), GameRuntime::Runtime->speed());
    EXPECT_FALSE(Is(State::INVULNERABLE));
}

}  // namespace
}  // namespace glitzway::tests
