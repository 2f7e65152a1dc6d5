#pragma once

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::runner {

class Currency;
class IInteractable;
class Obstacle;
class Pickup;
struct InteractionDescription;
enum class PlayerCommands;
enum class PowerupType;

/// The bus on which the rules of running announce what happens. It belongs to the run's scene, comes first in it, and
/// ends with it, so subscribers need not unsubscribe.
class CoreEventManager : public engine::Behaviour {
public:
    inline static engine::Ref<CoreEventManager> Events;

    void Awake() override;

    /// The level is read and the player exists.
    engine::Event<> gameInitialized;
    /// Exactly once an attempt, after the intro.
    engine::Event<> runStart;
    engine::Event<> runPause;
    engine::Event<> runResume;
    /// The second follows a frame after the first, when the level has been read again.
    engine::Event<> levelRestart;
    engine::Event<> levelRestartCompleted;
    /// The scene is about to be left for the map.
    engine::Event<> levelUnload;

    engine::Event<> gameSpeedUp;
    engine::Event<> trackZoneChange;
    engine::Event<> trackSpawnSpikeSegment;
    engine::Event<> spawnPowerup;
    engine::Event<> spawnHardCurrency;

    /// With the amount credited.
    engine::Event<Currency&, int> softCurrencyCollected;
    engine::Event<Currency&, int> hardCurrencyCollected;
    /// A pickup has gone back to its pool.
    engine::Event<Pickup&> currencyFreed;

    engine::Event<PowerupType> powerupCollected;
    engine::Event<PowerupType> powerupExpired;

    /// These four carry the increase, not the total.
    engine::Event<float> scoreIncreased;
    engine::Event<float> scoreMultiplierIncreased;
    engine::Event<float> distanceRan;
    engine::Event<float> runDuration;
    /// In every frame that ends above the level's best score.
    engine::Event<> highScoreReached;

    engine::Event<engine::Collider&> obstacleRollAvoided;
    engine::Event<engine::Collider&> obstacleJumpAvoided;
    /// The obstacle may be empty.
    engine::Event<engine::Ref<Obstacle>> playerStagger;
    /// -1 to the left, 1 to the right.
    engine::Event<float> playerTurn;
    engine::Event<PlayerCommands> commandIssued;
    engine::Event<> chaseStart;
    engine::Event<> chaseEnd;
    /// An interaction wants its effect shown between those two.
    engine::Event<const InteractionDescription&, IInteractable&, IInteractable&> requestParticle;
};

}  // namespace glitzway::runner
