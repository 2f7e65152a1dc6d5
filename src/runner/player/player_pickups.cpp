/*
 * Settles what the runner gains from touching a pickup. ResolvePickupCollision looks at the
 * components on the object, then raises events for currency, boxes and fans or starts a power-up;
 * the counting is left to the listeners. The shared sound and effect come last, through
 * InteractWith.
 */
#include "engine/audio/audio_manager.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"
#include "runner/world/arc.h"
#include "runner/world/pickup.h"

namespace glitzway::runner {
namespace {

constexpr float kHighestPitch = 1.5f;

std::string_view VoiceOf(Buff::Avatar avatar) {
    switch (avatar) {
        case Buff::Avatar::Hipster: return sounds::kFanHipster;
        case Buff::Avatar::TeenGirl: return sounds::kFanTeenGirl;
        case Buff::Avatar::Stache: return sounds::kFanStache;
    }
    return {};
}

}  // namespace

void PlayerController::ResolvePickupCollision(Pickup& pickup) {
    _powerupManager->Release(pickup);
    const auto currency = pickup.GetComponent<Currency>();
    const bool isChained = currency && currency->type == Currency::Type::SOFT && currency->isPitchChained;
    // A chained soft coin lifts the pitch by one offset, up to 1.5, where it stays. Any other
    // pickup, a fan or a power-up included, puts it back to 1. Interact reads the result, so this
    // has to come before InteractWith.
    _blackboardedPitch = isChained ? std::min(_blackboardedPitch + Arc::PITCH_OFFSET, kHighestPitch) : 1;

    if (auto fan = pickup.GetComponent<Buff>()) {
        GreetFan(*fan);
    } else {
        if (currency) CollectCurrency(*currency);
        if (auto powerup = pickup.GetComponent<Powerup>()) ActivatePowerup(powerup->type);
        if (auto box = pickup.GetComponent<Box>()) GameEventManager::Events->boxCollected(*box);
        // Done in this branch alone: a fan is not switched off when it has been greeted.
        pickup.gameObject().SetActive(false);
    }
    InteractWith(pickup);
}

void PlayerController::CollectCurrency(Currency& currency) {
    if (currency.type == Currency::Type::HARD) return CoreEventManager::Events->hardCurrencyCollected(currency, 1);
    const int doubler = _powerupManager->IsActive(PowerupType::DOUBLE_STARS) ? 2 : 1;
    // The two factors multiply: with DOUBLE_STARS active and a permanent factor of 2, the coin is
    // reported with 4. Hard currency ignores both and is reported with 1.
    CoreEventManager::Events->softCurrencyCollected(currency, doubler * GameRuntime::Runtime->permanentCoinDoubler());
}

void PlayerController::GreetFan(Buff& fan) {
    // Other kinds of fan raise no event and have no voice here, though the caller still runs
    // InteractWith for them.
    if (fan.type != Buff::Type::SCORE_MULTIPLIER) return;
    GameEventManager::Events->buffCollected(fan);
    CoreEventManager::Events->scoreMultiplierIncreased(fan.offset);
    engine::AudioManager::PlaySound(sounds::kFanBonus);
    engine::AudioManager::PlaySound(VoiceOf(fan.avatar));
}

void PlayerController::ActivatePowerup(PowerupType type) {
    _powerupManager->ActivatePowerup(type, GameRuntime::Runtime->GetPowerupDuration(type));
}

}  // namespace glitzway::runner
