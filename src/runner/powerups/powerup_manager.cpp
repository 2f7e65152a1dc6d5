/*
 * Shapes the two coin fields around the runner as power-ups start and expire, and moves and grows
 * the coins that they have caught. CollisionEnter puts coins on a list for each field, LateUpdate
 * works through both lists, and Release takes coins off them. The fields change back in
 * OnPowerupExpired, which a handler's event reaches both when time runs out and when DeactivateAll
 * stops a running power-up.
 */
#include "runner/powerups/powerup_manager.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/pickup.h"

namespace glitzway::runner {
namespace {

using engine::Vec3;

/// With the shoes, the field reaches down to the coins on the road and this far above the runner's middle.
constexpr float kShoesFieldTop = 0.6f;
constexpr float kCatchUpFactor = 2;
constexpr float kDoubledCoinScale = 1.5f;

float FrameTravel() {
    return GameRuntime::Runtime->modifiedSpeed() * engine::Time::deltaTime();
}

}  // namespace

void PowerupManager::Describe(engine::Fields& fields) {
    fields("magnetFieldDetector", _magnetField);
    fields("doubleFieldDetector", _doubleField);
}

void PowerupManager::Start() {
    // Read before any power-up alters the field: these are the values that expiry restores, and
    // the radius also tells whether the magnet has widened it.
    _cachedRadius = _magnetField->radius();
    _cachedHeight = _magnetField->height();
    Subscribe();
}

void PowerupManager::Subscribe() {
    CoreEventManager& core = *CoreEventManager::Events;
    core.powerupExpired += {this, &PowerupManager::OnPowerupExpired};
    core.currencyFreed += {this, &PowerupManager::Release};

    GameEventManager& game = *GameEventManager::Events;
    game.playerDeath += {this, [this](auto&&) { PauseAll(); }};
    game.playerRevive += {this, [this](auto&&) { ResumeAll(); }};
    game.runEnd += {this, [this](auto&&) { DeactivateAll(); }};
}

void PowerupManager::ActivatePowerup(PowerupType type, float duration) {
    if (type == PowerupType::DOUBLE_STARS) _doubleField->gameObject().SetActive(true);
    if (type == PowerupType::MAGNET) _magnetField->SetRadius(GameRuntime::Runtime->gameConfig().magnetRadius);
    // A radius above the cached one means that the magnet has widened the field, so the shoes
    // leave its shape alone for now. OnPowerupExpired applies their shape when the magnet ends
    // first.
    if (type == PowerupType::SHOES && _magnetField->radius() <= _cachedRadius) ApplyShoesShape();
    CorePowerupManager::ActivatePowerup(type, duration);
}

void PowerupManager::OnPowerupExpired(PowerupType type) {
    if (type == PowerupType::SHOES) {
        _magnetField->SetHeight(_cachedHeight);
        _magnetField->SetCenter({});
    } else if (type == PowerupType::MAGNET) {
        _magnetField->SetRadius(_cachedRadius);
        if (IsActive(PowerupType::SHOES)) ApplyShoesShape();
    } else if (type == PowerupType::DOUBLE_STARS) {
        _doubleAffectedObjects.clear();
        _doubleField->gameObject().SetActive(false);
    }
}

// Keeps the top of the field fixed while the height follows the configuration. With a magnetRadius
// of 5 the centre lies at 0.6 - 2.5 = -1.9, and the field reaches from 0.6 down to -4.4.
void PowerupManager::ApplyShoesShape() {
    const float height = GameRuntime::Runtime->gameConfig().magnetRadius;
    _magnetField->SetHeight(height);
    _magnetField->SetCenter({0, kShoesFieldTop - height / 2, 0});
}

void PowerupManager::DeactivateAll() {
    CorePowerupManager::DeactivateAll();
    for (Coins* coins : {&_magnetAffectedObjects, &_doubleAffectedObjects}) {
        for (const auto& coin : *coins) coin->gameObject().SetActive(false);
        coins->clear();
    }
}

void PowerupManager::CollisionEnter(engine::Collider& detector, engine::Collider& other) {
    const auto currency = other.GetComponent<Currency>();
    if (!currency || currency->type != Currency::Type::SOFT) return;
    Coins& coins = &detector == _magnetField.get() ? _magnetAffectedObjects : _doubleAffectedObjects;
    const engine::Ref coin(other.transform());
    // A coin is listed once per field, since a second entry would move or grow it twice in a
    // frame. It may still be on both lists at the same time.
    if (std::ranges::find(coins, coin) == coins.end()) coins.push_back(coin);
}

// A coin that stayed listed after being recycled would still be pulled and grown at its next place
// on the track.
void PowerupManager::Release(Pickup& pickup) {
    const engine::Ref coin(pickup.transform());
    std::erase(_magnetAffectedObjects, coin);
    std::erase(_doubleAffectedObjects, coin);
}

void PowerupManager::LateUpdate() {
    PullCoins();
    GrowCoins();
    // The timers tick last, so caught coins still move and grow in the frame in which a power-up
    // runs out.
    CorePowerupManager::LateUpdate();
}

// Aims one frame's travel ahead of the runner's middle. With a magnetForce of 1.5 and a travel of
// 0.2, a coin in front moves by at most 0.3, and one behind, with the smaller z, by at most 0.6,
// so that it can catch up with the moving runner.
void PowerupManager::PullCoins() {
    const Vec3 center = PlayerController::player->body().bounds().center;
    const Vec3 target = center + transform().forward() * FrameTravel();
    const float pull = GameRuntime::Runtime->gameConfig().magnetForce * FrameTravel();
    for (const auto& coin : _magnetAffectedObjects) {
        const Vec3 position = coin->position();
        coin->SetPosition(engine::MoveTowards(position, target, position.z < center.z ? pull * kCatchUpFactor : pull));
    }
}

void PowerupManager::GrowCoins() {
    const float growth = GameRuntime::Runtime->gameConfig().magnetForce * FrameTravel();
    for (const auto& coin : _doubleAffectedObjects) {
        coin->SetLocalScale(engine::MoveTowards(coin->localScale(), Vec3(kDoubledCoinScale), growth));
    }
}

}  // namespace glitzway::runner
