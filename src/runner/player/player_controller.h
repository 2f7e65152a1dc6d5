#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "runner/player/core_player_controller.h"
#include "runner/player/death_type.h"
#include "runner/player/mesh_modifier.h"
#include "runner/powerups/powerup_type.h"
#include "runner/world/interactable.h"
#include "util/routines/routine_manager.h"

namespace glitzway::engine {
class ParticleSystem;
}

namespace glitzway::runner {

class Arc;
class Bouncer;
class Buff;
class Currency;
class InteractionManager;
class Pickup;
class PowerupManager;

/// The runner. On top of moving, it settles every contact with the track's objects, wears the power-ups, dies and is
/// revived, and in the tutorial accepts only the command that is being taught.
class PlayerController final : public CorePlayerController, public IInteractable, public ICollisionListener {
public:
    /// How far to its side the runner feels for an obstacle during a lane change, and how far above its feet.
    static constexpr float kSideReach = 0.3f;
    static constexpr float kSideProbeHeight = 0.05f;
    static constexpr int kRampTicks = 2;
    /// The bubble lifts the runner a little above its trail of coins.
    static constexpr float kBubbleExtraHeight = 0.2f;

    /// The runner of the present run.
    inline static engine::Ref<PlayerController> player;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    /// Of the pickup sounds, for the developer's run statistics.
    float coinPitch() const { return _blackboardedPitch; }
    void Awake() override;
    void Start() override;

    void ReceiveCommand(PlayerCommands command) override;
    void CollisionEnter(engine::Collider& detector, engine::Collider& other) override;

    const std::string& id() const override;
    engine::Collider& selfCollider() const override;

    /// The pursuers have caught it, perhaps after it stumbled over that obstacle.
    void DieChasers(engine::Ref<Obstacle> obstacle);
    /// Runs on from the ground of its lane, where it died. It is not protected for a while.
    void Revive();

    bool isMale() const { return _isMale; }
    PowerupManager& powerupManager() const { return *_powerupManager; }
    /// While the tutorial lasts, the one command that is accepted.
    std::optional<PlayerCommands> tutorialFilter() const;

private:
    void Update() override;
    void Subscribe() override;
    void CommonReset() override;
    void OnRunStart() override;
    void OnLevelRestart() override;
    void OnStarAchieved(int star);
    void OnTutorialStart();
    void OnTutorialEnd() { _inTutorial = false; }
    void SetTutorialFilterCommand(PlayerCommands command) { _tutorialFilterCommand = command; }
    void EditorCheats();

    void ResolveObstacleCollision(Obstacle& obstacle);
    void LiftGroundRayAbove(const Obstacle& obstacle);
    bool IsInActiveLane(const Obstacle& obstacle) const;
    void ResolveWhileTurning(Obstacle& obstacle);
    void ResolveRamp(Obstacle& ramp, bool isOnIt);
    void ResolveSolidAhead(Obstacle& obstacle);
    void ResolveBouncerCollision(Bouncer& bouncer);
    void Stagger(Obstacle& obstacle, int direction);
    void BumpBack(Obstacle& obstacle);
    void Stumble(Obstacle& obstacle);
    void RampTickUpdater();

    void ResolvePickupCollision(Pickup& pickup);
    void CollectCurrency(Currency& currency);
    void GreetFan(Buff& fan);
    void ActivatePowerup(PowerupType type);

    void InteractWith(Interactable& other);
    void InteractSelf(std::string_view key) override;
    void Interact(const InteractionDescription& description, engine::Ref<engine::Collider> other);
    void ShowEffect(const InteractionDescription& description, engine::Ref<engine::Collider> other);
    void AddActiveParticle(engine::ParticleSystem& particle);

    void Die(Obstacle& obstacle);
    void ForcedDie() override;
    void EnterDeadState();
    void PlayDeathAnimation(DeathType type);
    void StartDeathRoutine(DeathType type, engine::Ref<Obstacle> obstacle);
    engine::Coroutine DeathRoutine(DeathType howDidYouDie, engine::Ref<Obstacle> obstacle);
    /// Starts the movements of that kind of death, and answers how long to let them play.
    float StageDeath(DeathType type);
    engine::Vec3 GroundBefore(Obstacle& obstacle);
    void OnPlayerRevive(PlayerController& revived);

    void OnPowerupCollected(PowerupType type);
    void OnPowerupExpired(PowerupType type);
    void SetPowerup(PowerupType type, bool on);
    void EnterBubble();
    void LeaveBubble();
    void PopBubble() override;
    void SetFameBoost(bool on);
    void SetMagnet(bool on);
    void SetShoes(bool on);
    void ShowShoes(bool shown);
    void PutOnCostume();
    void TakeOffCostume();
    void LaySkyLine();

    engine::Injected<InteractionManager> _interactionManager;
    engine::Ref<PowerupManager> _powerupManager;
    engine::Ref<engine::GameObject> _bubbleMesh;
    engine::Ref<engine::GameObject> _magnet;
    engine::Ref<engine::GameObject> _costumePowerup;
    engine::Ref<engine::GameObject> _fameAura;
    /// One for each foot.
    std::vector<engine::Ref<engine::GameObject>> _shoesMesh;
    std::vector<MeshModifier> _superModifiers;

    engine::Ref<Arc> _skyline;
    std::vector<engine::Ref<engine::ParticleSystem>> _activeParticles;
    util::RoutineHandle _deathRoutine;
    engine::Tween _deathTween;
    bool _inTutorial = false;
    PlayerCommands _tutorialFilterCommand = PlayerCommands::NONE;
    /// While above 0, the runner has just met a ramp and cannot crash into what it leads up to.
    int _rampTicks = 0;
    /// Of the pickup sounds. It rises along a chain of coins.
    float _blackboardedPitch = 1;
};

}  // namespace glitzway::runner
