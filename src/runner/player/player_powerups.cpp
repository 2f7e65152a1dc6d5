/*
 * Puts the effect of a power-up on the runner and takes it off again. Both events end in
 * SetPowerup, which chooses the steps by type, so a change made on the way in needs its
 * counterpart on the way out. The costume does the most: it sets the speed, lays a line of coins
 * in the sky and starts the flight. LeaveBubble checks FLY first, so that a bubble ending in
 * mid-flight does not take INVULNERABLE away.
 */
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"
#include "runner/world/arc.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {
namespace {

constexpr float kFameBoostMultiplier = 2;

/// The coins in the sky begin this long after the climb has ended.
constexpr float kSkyLineDelay = 1;
constexpr int kSkyCoinsPerStraight = 10;
constexpr float kSkyChanceToKeepLane = 0.5f;
constexpr float kSkyCoinsPerUnit = 1;

}  // namespace

using enum PlayerState;

void PlayerController::OnPowerupCollected(PowerupType type) {
    engine::AudioManager::PlaySound(sounds::kPowerupCollected);
    SetPowerup(type, true);
}

void PlayerController::OnPowerupExpired(PowerupType type) {
    SetPowerup(type, false);
}

void PlayerController::SetPowerup(PowerupType type, bool on) {
    switch (type) {
        case PowerupType::BUBBLE: return on ? EnterBubble() : LeaveBubble();
        case PowerupType::FAME_BOOST: return SetFameBoost(on);
        case PowerupType::SUPER_COSTUME: return on ? PutOnCostume() : TakeOffCostume();
        // There is nothing to wear: CollectCurrency asks the manager whether this one is active
        // when a soft coin is taken.
        case PowerupType::DOUBLE_STARS: return;
        case PowerupType::MAGNET: return SetMagnet(on);
        case PowerupType::SHOES: return SetShoes(on);
        default: throw std::out_of_range(fmt::format("There is no power-up {}", type));
    }
}

void PlayerController::EnterBubble() {
    const GameConfigData& config = GameRuntime::Runtime->gameConfig();
    _bubbleMesh->SetActive(true);
    visual().SetLocalRotation({});
    AddState(INVULNERABLE);
    StartCommandBounce({config.bubbleBounceHeight + kBubbleExtraHeight, config.bubbleBounceDuration}, "bubble");
    engine::AudioManager::PlaySound(sounds::kBubblePop);
}

void PlayerController::LeaveBubble() {
    _bubbleMesh->SetActive(false);
    if (!playerHasState(FLY)) RemoveState(INVULNERABLE);
}

void PlayerController::PopBubble() {
    // Ends the power-up at its handler and touches neither mesh nor state; that is the work of
    // LeaveBubble, which runs when powerupExpired arrives.
    if (_powerupManager->IsActive(PowerupType::BUBBLE)) _powerupManager->handler(PowerupType::BUBBLE).Deactivate();
}

void PlayerController::SetFameBoost(bool on) {
    // Assigned, not multiplied, so a second boost during the first keeps the factor at 2.
    GameRuntime::Runtime->tempMultiplier = on ? kFameBoostMultiplier : 1;
    _fameAura->SetActive(on);
}

void PlayerController::SetMagnet(bool on) {
    _magnet->SetActive(on);
    animator().SetBool("Magnet", on);
}

void PlayerController::SetShoes(bool on) {
    const GameConfigData& config = GameRuntime::Runtime->gameConfig();
    // The shape is replaced, not scaled, so repeated pickups do not add up and a default JumpShape
    // is enough to undo them.
    _jumpModifier = on ? JumpShape{config.shoesJumpHeightModifier, config.shoesJumpDurationModifier} : JumpShape{};
    _jumpSound = on ? sounds::kBootsJump : sounds::kJumpStart;
    ShowShoes(on);
    animator().SetBool("boots", on);
    if (!on) PickRunVariation();
    SetRunVaried(!on);
}

void PlayerController::ShowShoes(bool shown) {
    for (const auto& shoe : _shoesMesh) shoe->SetActive(shown);
}

void PlayerController::PutOnCostume() {
    // The speed comes first, because LaySkyLine reads modifiedSpeed() to turn seconds into
    // distance.
    GameRuntime::Runtime->ModifySpeed(0, GameRuntime::Runtime->currentLevelConfig().speedRange.max);
    LaySkyLine();
    // A costume collected in flight gets the speed and a fresh line of coins but stops here, so
    // the mesh modifiers are not applied on top of themselves.
    if (playerHasState(FLY)) return;
    for (MeshModifier& modifier : _superModifiers) modifier.Modify();
    _costumePowerup->SetActive(true);
    EnterFlyState();
}

void PlayerController::LaySkyLine() {
    const float speed = GameRuntime::Runtime->modifiedSpeed();
    const float lead = kTakeOffDuration + kSkyLineDelay;
    // The coins fill the time that is left after the take-off and the delay. At a speed of 20,
    // with a duration of 10 s and a take-off of 2 s, lead is 3 s, the line starts 60 ahead and is
    // 140 long. The duration has to exceed the lead, or no length remains.
    const float length = speed * (GameRuntime::Runtime->GetPowerupDuration(PowerupType::SUPER_COSTUME) - lead);
    _skyline->FreeAll();
    // Projecting keeps just the part of the position along the waypoint's forward direction, so
    // the runner's own sideways place and height do not shift the line. Lane and height are passed
    // to SpawnSkyLine instead.
    _skyline->transform().SetPosition(engine::Project(transform().position(), waypoints()[1]->transform().forward()));
    _skyline->SpawnSkyLine(_activeWaypoint->lane, length, kSkyLineHeight, speed * lead, kSkyCoinsPerStraight,
                           kSkyChanceToKeepLane, kSkyCoinsPerUnit);
}

void PlayerController::TakeOffCostume() {
    ExitFlyState();
    _skyline->FreeAll();
    _costumePowerup->SetActive(false);
    for (MeshModifier& modifier : _superModifiers) modifier.Revert();
    InteractSelf("PlayerPOW_Super_END");
    // The pair 1 and 0 replaces the 0 and the maximum speed that PutOnCostume had set.
    GameRuntime::Runtime->ModifySpeed(1, 0);
}

}  // namespace glitzway::runner
