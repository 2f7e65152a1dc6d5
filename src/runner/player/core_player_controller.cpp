/*
 * Keeps the runner's flags, its chain of per-frame steps and its resets. Each frame reads input,
 * runs the steps, which work out displacements, and then lets the run apply them; the late update
 * reports avoided obstacles and places the shadow. Starting reads the configuration first, then
 * subscribes to the run's events and resets. A run start gives input back and issues the run,
 * while a level restart leaves the runner idle at the origin.
 */
#include "runner/player/core_player_controller.h"

#include "core/helpers/enumeration_extensions.h"
#include "engine/animation/animator.h"
#include "engine/base/statics.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/physics/collider.h"
#include "runner/config/tuning_config_models.h"
#include "runner/events/core_event_manager.h"

namespace glitzway::runner {
namespace {

namespace Flags = core::EnumerationExtensions;

constexpr int kMagnetArmLayer = 2;

// Starts out false, so turns, jumps and rolls are refused until someone grants control.
struct Control {
    bool granted = false;
};

}  // namespace

using enum PlayerState;

bool CorePlayerController::CanControl() {
    return engine::Static<Control>().granted;
}

void CorePlayerController::SetCanControl(bool canControl) {
    engine::Static<Control>().granted = canControl;
}

void CorePlayerController::Describe(engine::Fields& fields) {
    GameView::Describe(fields);
    fields("isMale", _isMale);
    fields("visual", _visual);
    fields("animator", _animator);
    fields("shadow", _shadow);
    fields("interactableCollisionDetector", _body);
    _avoided.Describe(fields);
    fields("jumpCurve", _jumpCurve);
    fields("jumpTurnRotateCurve", _jumpTurnRotateCurve);
    fields("jumpTurnRotateAngle", _jumpTurnRotateAngle);
}

void CorePlayerController::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_playerConfig);
}

void CorePlayerController::Awake() {
    GameView::Awake();
    _state = IDLE | INPUT_DISABLED;
    // Measured before a roll or a flight resizes the capsule, since both are undone from these
    // values.
    _standingBody = {_body->center(), _body->height(), _body->radius()};
}

void CorePlayerController::Start() {
    GameView::Start();
    CacheFromPlayerControllerConfig();
    Subscribe();
    CommonReset();
    ProcessInputMobile();
}

void CorePlayerController::CacheFromPlayerControllerConfig() {
    _currentJump = _defaultJump = {_playerConfig->row().jumpHeight, _playerConfig->row().jumpDuration};
    _rollDuration = _playerConfig->row().rollDuration;
}

void CorePlayerController::Subscribe() {
    CoreEventManager& events = *CoreEventManager::Events;
    events.runStart += {this, &CorePlayerController::OnRunStart};
    events.levelRestart += {this, &CorePlayerController::OnLevelRestart};
    events.runPause += {this, &CorePlayerController::OnRunPause};
    events.runResume += {this, &CorePlayerController::OnRunResume};
}

void CorePlayerController::Update() {
    ProcessInput();
    _updater();
    // Comes after the steps, so a displacement worked out in this frame is also applied in it. A
    // death earlier in the frame stops the movement at once.
    if (playerHasState(RUN) && !playerHasState(DEAD)) Run();
}

void CorePlayerController::LateUpdate() {
    _avoided.Report(*_body);
    _shadow->ground = _activeWaypoint ? GroundBelow(_body->bounds().center).y : 0;
}

// A death drops the steps without their exits, so everything that an exit would have put back is put back here.
void CorePlayerController::CommonReset() {
    // Assigned rather than added, so flags left over from the last run, such as `FLY` or `DEAD`,
    // vanish together.
    _state = ALIVE;
    _updater.Clear();
    _horizontalCommandQueue.reset();
    _verticalCommandQueue.reset();
    _sideStep = _verticalStep = _rayCastCorrectionOffset = {};
    _verticalForce = 0;
    _lastJumpCurveEvaluation = 0;
    _avoided.Reset();

    SetBodyHeight(1);
    _body->SetRadius(_standingBody.radius);
    _visual->SetLocalPosition({});
    _visual->SetLocalRotation({});
    _animator->SetBool("land", true);
    SetMagnetArmShown(true);
    PickRunVariation();
}

void CorePlayerController::OnRunStart() {
    EnableInput(true);
    StartCommandRun();
}

void CorePlayerController::OnLevelRestart() {
    transform().SetPosition({});
    _activeWaypoint = _waypoints[1];
    CommonReset();
    // Must follow the reset, which sets `ALIVE`. Without `RUN`, the update leaves the runner where
    // it is.
    _state = IDLE;
}

void CorePlayerController::EnableInput(bool enable) {
    enable ? RemoveState(INPUT_DISABLED) : AddState(INPUT_DISABLED);
}

bool CorePlayerController::playerHasState(PlayerState whichState) const {
    return Flags::Has(_state, whichState);
}

bool CorePlayerController::HasAnyState(PlayerState flags) const {
    // Taking flags away changes the state only if at least one was set. With `RUN | JUMP`, asking
    // for `JUMP | FLY` leaves `RUN`, hence true, whereas `playerHasState` would want both.
    return Flags::Remove(_state, flags) != _state;
}

void CorePlayerController::AddState(PlayerState flags) {
    _state = _state | flags;
}

void CorePlayerController::RemoveState(PlayerState flags) {
    _state = Flags::Remove(_state, flags);
}

void CorePlayerController::AddStep(const engine::Delegate<>& step) {
    // Removing first keeps a step from running twice per frame, and moves one that is already
    // there to the end: adding the first of two steps again swaps their order.
    _updater -= step;
    _updater += step;
}

void CorePlayerController::SetMagnetArmShown(bool shown) {
    _animator->SetLayerWeight(kMagnetArmLayer, shown ? 1 : 0);
}

}  // namespace glitzway::runner
