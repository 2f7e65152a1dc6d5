#pragma once

#include <functional>
#include <string_view>

#include "runner/objective/objective_description.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "support/game_test.h"

namespace glitzway::tests {

/// Opens a level of the real game, at its intro, as a player who owns every power-up.
void LoadLevel(drive::Driver& driver, int level);
void SetObjective(const runner::ObjectiveDescription& objective);

/// A run with no objective, at a steady speed, on a road that holds only what the test puts there. The opening chase
/// is over.
class EmptyRoadTest : public GameTest {
protected:
    static constexpr float kSpeed = 8;

    void SetUp() override;

    static runner::PlayerController& player() { return *runner::PlayerController::player; }
    static engine::Vec3 position() { return player().transform().position(); }
    static bool Is(runner::PlayerState state) { return player().playerHasState(state); }
    static void Command(runner::PlayerCommands command) { player().ReceiveCommand(command); }
    static void Activate(runner::PowerupType type, float seconds);
    static void SetSpeed(float speed);

    /// `ahead` is the distance from the runner to the obstacle's front, or to the pickup.
    static runner::Obstacle& PlaceObstacle(std::string_view id, float x, float ahead);
    static runner::Pickup& PlacePickup(std::string_view id, engine::Vec3 ahead);

    void Step(int frames = 1);
    /// Answers the frames that it took, and throws after ten seconds.
    int StepUntil(const std::function<bool()>& done);
    /// Stops early if the runner dies.
    void RunTo(float z);
    void RunPast(const runner::Obstacle& obstacle);
    void OutlastTheChase();
    /// Waits for the death to play out, and revives the runner on a cleared road.
    void Revive();

    /// Whose zone, pursuers and tips the run has: set it before `SetUp`.
    int level = 4;
    int stumbles = 0;
    int jumpedOver = 0;
    int rolledUnder = 0;
};

}  // namespace glitzway::tests
