#pragma once

#include <array>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/events/event.h"
#include "engine/graphics/camera.h"
#include "runner/config/segment_group.h"

namespace glitzway::runner {

class PlayerController;

struct TrackSegmentRuntimeData;

/// The follow camera, a rig of three. Its own object keeps behind the runner and eases to its height; the mover below
/// that eases between a pose for each lane, and dips in a roll; the camera hangs from the mover, or from the intro.
class CameraController : public engine::Behaviour {
public:
    enum class TargetType { LEFT, MID, RIGHT, FLY, ROLL, ROLM, ROLR };

    inline static engine::Ref<CameraController> Controller;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override { _updater(); }

    void EnterFollowState() { _following = true; }
    /// Snaps back behind the runner, and stays there until told to follow.
    void resetCamera();
    void setCameraTargetLeft();
    void setCameraTargetRight();
    void setCameraTargetRoll();
    /// Turns towards the fallen runner and drifts slowly nearer, stopping short of the paparazzi around it.
    void RotateTowardVisual();
    /// Looks back from the socket, through a long lens, until the run starts.
    void AttachCameraToIntro(engine::Transform& socket);
    void AttachCameraToMover();
    /// How far a lens at `place` must rise to keep its clearance from every obstacle on the road: a camera that flies
    /// down behind the runner must not come to rest in the bus or the gantry just passed.
    static float RiseClearOfObstacles(engine::Vec3 place);

    engine::Ref<PlayerController> player;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Transform> cameraMover;

private:
    void OnStartRun();
    /// Each zone has its own light: the camera takes it when the runner enters the zone's first segment.
    void LightZoneOf(const TrackSegmentRuntimeData& segment);
    void onPlayerStagger();
    void EnterFreeState();
    void LerpFromIntro();
    void Follow();
    void RotateTowardVisualUpdater();
    void setCameraTarget(TargetType lane);
    void MoveTo(TargetType target, float seconds, engine::Delegate<> onComplete = nullptr);
    void Attach(engine::Transform& parent, float turn, float fieldOfView);
    const engine::Transform& NodeOf(TargetType target) const { return *_cameraTargets[static_cast<int>(target)]; }

    /// The mover's poses, in the order of `TargetType`.
    std::array<engine::Ref<engine::Transform>, 7> _cameraTargets;
    float _smoothPower = 10;
    /// Since the lens began to leave the intro.
    float _introSeconds = 0;
    /// Where along the track a reset puts the rig, from the runner.
    float _offset = -1.8f;
    /// While the runner is between these heights above the rig, a jump does not move it.
    float _lowerBound = 0.8f;
    float _upperBound = 1;

    engine::Event<> _updater;
    bool _following = false;
    TargetType _currentLane = TargetType::MID;
    float _targetHeight = 0;
    engine::Vec3 _deathDrift;
    engine::Tween _moveTween;
    engine::Tween _turnTween;
    engine::Tween _shake;
    std::optional<TrackSegmentZone> _litZone;
};

}  // namespace glitzway::runner
