#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "runner/chasers/core_chaser_controller.h"
#include "runner/player/death_type.h"
#include "runner/powerups/powerup_type.h"
#include "util/routines/routine_manager.h"

namespace glitzway::runner {

/// The paparazzi. They hang from the camera's mover, dash into the picture for a chase, and crowd round a fallen
/// runner.
class GameChaserController final : public CoreChaserController {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void EnterFollowState() override;
    void EnterChaseState() override;
    void EnterCatchState(engine::Ref<Obstacle> obstacle) override;

    void OnRunStarted();
    void OnRunRestart();
    void OnPlayerTurn(float direction);
    void OnPowerupCollected(PowerupType type);
    void OnPlayerHorribleDeath(DeathType kind);
    engine::Coroutine DeathSequence();
    engine::Coroutine ChasersStickInRoutine();
    /// The place, stepped across the road as little as takes them, turned so, out of anything tall that stands there.
    engine::Vec3 ClearOfObstacles(engine::Vec3 place, const engine::Quat& turned);
    void SlideTo(engine::Vec3 place, float seconds, engine::Ease ease);

    engine::Ref<engine::Transform> _camMover;
    engine::Ref<engine::Animator> _animator;
    /// Where a catch puts them, from the camera's mover along the world's axes. The scene puts them just behind the
    /// caught runner, facing the camera, where they neither block the lens nor cover the runner.
    engine::Vec3 _catchOffset{-0.015f, -0.23f, 0.15f};
    util::RoutineHandle _routineNode;
    float _chaseTimer = 0;
};

}  // namespace glitzway::runner
