/*
 * Loads a real level and turns it into a bare road on which tests can place things and step time.
 * SetUp waits for control, clears the objective, fixes the speed, attaches the counters and then
 * sits out the opening chase. All waiting goes through Step, which hides the track before each
 * frame, so tests should use it and not the driver directly. Revive and the Run methods are built
 * on StepUntil and share its time limit.
 */
#include "runner/player/empty_road_test.h"

#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/match_state_model.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "presentation/loading/level_loader.h"
#include "runner/chasers/core_chaser_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/hud/i_run_hud.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track.h"
#include "runner/world/waypoint.h"
#include "support/fetch.h"

namespace glitzway::tests {

using namespace runner;

void LoadLevel(drive::Driver& driver, int level) {
    driver.Step(10);
    for (std::string_view chain : {"magnet", "shoes", "doubler", "costume", "fame"}) {
        // The upgrades are owned and in use before the level is loaded, so the run starts with
        // them.
        const std::string item = fmt::format("upgrade.{}.0", chain);
        Fetch<data::InventoryStateModel>()->IncreaseQuantity(item, 1);
        Fetch<data::InventoryStateModel>()->SetItemInUse(item);
    }
    Fetch<data::MatchStateModel>()->StartMatchInLevel(level);
    presentation::LevelLoader::LoadLevel();
    // The player pointer is tested first because it may be null until the level's scene is up.
    driver.WaitUntil([] { return PlayerController::player && PlayerController::player->isRunning(); }, "the level");
}

void SetObjective(const ObjectiveDescription& objective) {
    // The runtime hands out its objective as const; the cast lets a test rewrite that same live
    // object in place.
    const_cast<Objective&>(GameRuntime::Runtime->currentObjective()).SetDescription(objective);
}

void EmptyRoadTest::SetUp() {
    LoadLevel(driver(), level);
    driver().WaitUntil(&PlayerController::CanControl, "the run to start");
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 100);
    SetObjective({});
    SetSpeed(kSpeed);
    CoreEventManager::Events->playerStagger += [this](auto&&) { ++stumbles; };
    CoreEventManager::Events->obstacleJumpAvoided += [this](auto&&) { ++jumpedOver; };
    CoreEventManager::Events->obstacleRollAvoided += [this](auto&&) { ++rolledUnder; };
    OutlastTheChase();
}

void EmptyRoadTest::Activate(PowerupType type, float seconds) {
    player().powerupManager().ActivatePowerup(type, seconds);
}

void EmptyRoadTest::SetSpeed(float speed) {
    GameRuntime::Runtime->ModifySpeed(0, speed);
}

Obstacle& EmptyRoadTest::PlaceObstacle(std::string_view id, float x, float ahead) {
    Obstacle& obstacle = *Obstacle::Create(id);
    obstacle.ResetFromPool();
    const engine::Vec3 size = obstacle.selfCollider().bounds().size();
    // The position marks the middle of the depth, so half of it is added. With the runner at z =
    // 10, ahead 6 and a depth of 4, the centre goes to 18 and the front to 16.
    obstacle.transform().SetPosition({x, 0, position().z + ahead + size.z / 2});
    // Anything wider than one lane counts as blocking all of them.
    obstacle.SetLane(size.x > 1 ? kAllLanes : LaneAt(x));
    obstacle.waypoint().UpdatePosition();
    return obstacle;
}

Pickup& EmptyRoadTest::PlacePickup(std::string_view id, engine::Vec3 ahead) {
    Pickup& pickup = *Pickup::Create(id);
    pickup.ResetFromPool();
    // Just z is relative to the runner; x and y are taken as places on the road.
    pickup.transform().SetPosition(ahead + engine::kForward * position().z);
    return pickup;
}

void EmptyRoadTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Repeated before every frame, because the track can bring in new segments as the runner
        // moves on.
        for (const auto& segment : Track::instance->segments()) segment.rootObject->gameObject().SetActive(false);
        driver().Step();
    }
}

int EmptyRoadTest::StepUntil(const std::function<bool()>& done) {
    // The condition is tested before the first step, so one that already holds returns 0 and no
    // time passes.
    for (int frames = 0; frames < 10 * engine::Time::kStepsPerSecond; ++frames, Step()) {
        if (done()) return frames;
    }
    throw std::runtime_error("waited in vain");
}

void EmptyRoadTest::RunTo(float z) {
    // A dead runner may never reach z, so without the second test a death would end in the
    // timeout.
    StepUntil([z] { return position().z >= z || Is(PlayerState::DEAD); });
}

void EmptyRoadTest::RunPast(const Obstacle& obstacle) {
    // The bounds are read once, at the call: a moving obstacle is passed at the place it had then.
    RunTo(obstacle.selfCollider().bounds().max().z + 1);
}

void EmptyRoadTest::OutlastTheChase() {
    const auto chasers = engine::FindObjectOfType<CoreChaserController>();
    StepUntil([&] { return chasers->state() == ChaserState::FOLLOW; });
}

void EmptyRoadTest::Revive() {
    StepUntil([] { return IRunHud::instance->state() == HudState::REVIVE1; });
    // The event is raised directly, without the purchase on the revive screen, so the HUD has to
    // be put back to RUN by hand.
    GameEventManager::Events->playerRevive(player());
    IRunHud::instance->SetState(HudState::RUN);
    StepUntil(&PlayerController::CanControl);
}

}  // namespace glitzway::tests
