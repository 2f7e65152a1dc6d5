#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/views/game_view.h"
#include "engine/animation/curve.h"
#include "engine/events/event.h"
#include "runner/player/avoided_obstacles.h"
#include "runner/player/player_commands.h"
#include "runner/player/player_state.h"
#include "runner/sounds.h"

namespace glitzway::engine {
class Animator;
class BlobShadow;
class CapsuleCollider;
}  // namespace glitzway::engine

namespace glitzway::runner {

class CameraController;
class CollisionDetector;
class Obstacle;
class PlayerControllerConfigModel;
class Waypoint;
enum class Direction;

/// How the runner moves: forward at the run's speed along one of three lanes, over whatever ground is there, and
/// through lane changes, jumps, rolls, falls and flight. What it meets on the way is `PlayerController`'s business.
///
/// A state is a flag in `state()` and, if it has work to do each frame, a step in `_updater`. The steps only work out
/// this frame's displacement; `Run` applies it.
class CorePlayerController : public core::GameView {
public:
    static constexpr float kSkyLineHeight = 9;
    static constexpr float kTakeOffDuration = 2;
    /// The sideways speed of a lane change, as a share of the forward speed.
    static constexpr float kTurnSpeedShare = 0.67f;
    /// How long the runner stays level after running off an edge.
    static constexpr float kAirWalkDuration = 0.1f;
    /// The drop per frame with which a roll in the air begins.
    static constexpr float kRollDive = 0.1f;
    static constexpr float kRollHeightShare = 0.5f;
    /// Asked for before this share of a roll, another roll starts at once; later, it follows.
    static constexpr float kRollRestartShare = 0.45f;

    struct JumpShape {
        float height = 0;
        /// Of the rise alone.
        float duration = 0;
    };

    struct BodyShape {
        engine::Vec3 center;
        float height = 0;
        float radius = 0;
    };

    /// While this is false, turns, jumps and rolls do nothing. The HUD sets it, and it outlives the scene.
    static bool CanControl();
    static void SetCanControl(bool canControl);

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;

    /// Acts on a command and announces it on `commandIssued`, whether it could be carried out or not.
    virtual void ReceiveCommand(PlayerCommands command);
    /// Whether swipes and keys become commands.
    void EnableInput(bool enable);

    PlayerState state() const { return _state; }
    /// Whether all of those flags are set, so always true for `NONE`.
    bool playerHasState(PlayerState whichState) const;
    /// -1 during a lane change to the left, 1 during one to the right, else 0.
    int turnDirection() const;

    engine::Transform& visual() const { return *_visual; }
    engine::Animator& animator() const { return *_animator; }
    /// The capsule that obstacles, pickups and triggers touch.
    engine::CapsuleCollider& body() const { return *_body; }
    const BodyShape& standingBody() const { return _standingBody; }

    /// The lane it runs on; during a lane change, the one it left. Empty until the first run starts.
    engine::Ref<Waypoint> activeWaypoint() const { return _activeWaypoint; }
    /// Left, middle and right. Empty until the first run starts.
    const std::array<engine::Ref<Waypoint>, 3>& waypoints() const { return _waypoints; }
    /// How far it rises or drops in this frame.
    engine::Vec3 verticalStep() const { return _verticalStep; }
    /// The displacement per frame, not per second, that a fall has reached or will begin with.
    float verticalForce() const { return _verticalForce; }
    /// Seconds since the last jump or roll began, and seconds of air-walk left.
    float jumpTimer() const { return _jumpTimer; }
    float rollTimer() const { return _rollTimer; }
    float airIdleTimer() const { return _airIdleTimer; }
    /// From a jump or bounce until the landing.
    bool isLeaping() const { return _avoided.isWatchingBelow(); }

    /// The rise of a jump, from 0 to 1 in both time and height. Gravity does the descent.
    const engine::Curve& jumpCurve() const { return _jumpCurve; }
    /// These two are 0 until the runner has started.
    float defaultJumpHeight() const { return _defaultJump.height; }
    float defaultJumpDuration() const { return _defaultJump.duration; }
    /// Of the present or the last jump or bounce.
    float currentJumpHeight() const { return _currentJump.height; }
    float currentJumpDuration() const { return _currentJump.duration; }
    float rollDuration() const { return _rollDuration; }

    /// Set by whoever creates the runner.
    engine::Ref<CameraController> camController;

protected:
    void Update() override;
    void LateUpdate() override;

    virtual void Subscribe();
    virtual void CommonReset();
    virtual void OnRunStart();
    virtual void OnLevelRestart();
    virtual void ForcedDie() = 0;
    /// Plays the effect that the interaction table has under that key, if any.
    virtual void InteractSelf(std::string_view key) = 0;
    virtual void PopBubble() = 0;

    void AddState(PlayerState flags);
    void RemoveState(PlayerState flags);
    bool HasAnyState(PlayerState flags) const;
    /// Puts the step at the end of the chain, once.
    void AddStep(const engine::Delegate<>& step);

    /// The obstacle straight below a point, if any.
    engine::Ref<Obstacle> ObstacleBelow(engine::Vec3 point) const;
    /// The runner's place on its lane, or on the obstacle that is straight below a point.
    engine::Vec3 GroundBelow(engine::Vec3 point) const;
    /// The arm that holds the magnet is posed only while the runner simply runs.
    void SetMagnetArmShown(bool shown);
    void PickRunVariation();
    /// Whether the running clip changes every few seconds.
    void SetRunVaried(bool varied);

    void StartCommandBounce(JumpShape bounce, std::string_view trigger);
    void EnterFlyState();
    void ExitFlyState();

    PlayerState _state = PlayerState::IDLE;
    engine::Event<> _updater;
    engine::Ref<Waypoint> _activeWaypoint;
    AvoidedObstacles _avoided;
    /// Lifts the start of the ground ray above an obstacle that the body is inside, such as a ramp.
    engine::Vec3 _rayCastCorrectionOffset;
    /// The ramp that the body last touched.
    engine::Ref<engine::Collider> _ramp;
    /// Added to the default jump.
    JumpShape _jumpModifier;
    std::string_view _jumpSound = sounds::kJumpStart;
    bool _isMale = true;

private:
    void CacheFromPlayerControllerConfig();
    void OnRunPause() { EnableInput(false); }
    void OnRunResume() { EnableInput(true); }

    void ProcessInput();
    void ProcessInputMobile();
    void OnSwipe(Direction direction);
    void ProcessCommandQueue(std::optional<PlayerCommands>& queue);

    void StartCommandRun();
    void SetGlobalWaypoints();
    void Run();
    void FollowGround();
    void StepDown(Waypoint& waypoint);
    void RunTicker();

    void StartCommandTurn(int direction);
    engine::Ref<Waypoint> Neighbour(int direction) const;
    void Turn();
    void ExitTurnState();

    void StartCommandJump(std::string_view trigger);
    void EnterJumpState(std::string_view trigger);
    void Jump();
    void ExitJumpState();
    void EnterAirWalk();
    void AirWalking();
    void ExitAirWalk();
    void EnterFallState();
    void ExitFallState();
    void Fly();

    void StartCommandRoll();
    void EnterRollState();
    void Roll();
    void ExitRoll();
    void SetBodyHeight(float share);

    engine::Injected<PlayerControllerConfigModel> _playerConfig;
    engine::Ref<engine::Transform> _visual;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CapsuleCollider> _body;
    engine::Ref<engine::BlobShadow> _shadow;
    engine::Curve _jumpCurve;
    /// The model's yaw over a lane change in the air, as a share of the angle.
    engine::Curve _jumpTurnRotateCurve;
    float _jumpTurnRotateAngle = 0;

    BodyShape _standingBody;
    JumpShape _defaultJump;
    JumpShape _currentJump;
    float _rollDuration = 0;

    std::array<engine::Ref<Waypoint>, 3> _waypoints;
    /// One command of each kind can wait for the present move to end.
    std::optional<PlayerCommands> _horizontalCommandQueue;
    std::optional<PlayerCommands> _verticalCommandQueue;
    engine::Ref<engine::Collider> _lastFallTarget;

    engine::Vec3 _sideStep;
    engine::Vec3 _verticalStep;
    float _verticalForce = 0;
    float _lastJumpCurveEvaluation = 0;
    float _calculatedTakeoffSpeed = 0;
    float _jumpTimer = 0;
    float _rollTimer = 0;
    float _airIdleTimer = 0;
    float _runChangeTimer = 5;
};

}  // namespace glitzway::runner
