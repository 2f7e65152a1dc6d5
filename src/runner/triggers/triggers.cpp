/*
 * Turns colliders entering invisible volumes into game reactions: starting obstacles, marking the
 * tutorial, asking for tips and slowing time. `BaseTrigger` passes on only the runner's body
 * through `OnRunnerEnter`, while `LevelTipTrigger` overrides the entry itself and skips that
 * check. `StopTrigger` runs over several frames, from entry through `Update` and the awaited
 * command to the exit.
 */
#include "runner/triggers/triggers.h"

#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/world/mover.h"
#include "runner/world/obstacle.h"

namespace glitzway::runner {
namespace {

/// A time scale this small counts as a standstill.
constexpr float kStandstill = 0.01f;

}  // namespace

bool BaseTrigger::IsRunner(const engine::Collider& collider) {
    // Compares addresses, so another collider on the runner does not count. Without a player the
    // answer is false.
    return PlayerController::player && &collider == &PlayerController::player->body();
}

void BaseTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsRunner(other)) OnRunnerEnter(other);
}

void ObstacleTrigger::Describe(engine::Fields& fields) {
    fields("target", target);
}

void ObstacleTrigger::Awake() {
    if (!target) target = gameObject().GetComponentInParent<TriggerableObstacle>();
    _home = transform().localPosition();
    // For a movable target the volume shifts back by the start offset and the trigger distance.
    // With no offset and a distance of 4, it ends up 4 nearer to the oncoming runner.
    if (const engine::Ref<IMovable> movable = target.As<IMovable>()) {
        _home -= movable->startOffset() + engine::kForward * movable->GetTriggerDistance();
    }
    ResetPosition();
}

void ObstacleTrigger::OnRunnerEnter(engine::Collider& body) {
    // The volume stays where it is while its parent makes up for the runner's overshoot.
    const engine::Vec3 position = transform().position();
    // The second argument is negative once the runner's front has passed the near face: a face at
    // 20 and a front at 20.3 give -0.3.
    target->Trigger(body, selfCollider().bounds().min().z - body.bounds().max().z);
    transform().SetPosition(position);
}

void TutorialTrigger::OnRunnerEnter(engine::Collider&) {
    if (command == TutorialCommand::TUTORIAL_START) GameEventManager::Events->tutorialStart();
    if (command == TutorialCommand::TUTORIAL_END) GameEventManager::Events->tutorialEnd();
}

void LevelTipTrigger::Describe(engine::Fields& fields) {
    fields("tipIndex", tipIndex);
    fields("editorVisual", _editorVisual);
}

void LevelTipTrigger::Awake() {
    engine::SetActive(_editorVisual, false);
}

void LevelTipTrigger::OnTriggerEnter(engine::Collider&) {
    GameEventManager::Events->levelTipTriggered(tipIndex);
}

void StopTrigger::Describe(engine::Fields& fields) {
    fields("instantStop", instantStop);
    fields("command", command);
}

void StopTrigger::OnRunnerEnter(engine::Collider&) {
    // Returns before anything is subscribed, so no command is awaited and no tutorial step is
    // entered.
    if (instantStop) return engine::Time::SetTimeScale(0);

    _slowing = true;
    CoreEventManager::Events->commandIssued += {this, &StopTrigger::OnCommandIssued};
    GameEventManager::Events->tutorialCommandFilter(command);
    GameEventManager::Events->tutorialStepEnter(*this);
}

void StopTrigger::Update() {
    if (!_slowing) return;
    // Measured to the volume's position and divided by its full depth. In a volume 8 deep and
    // centred on its position, the runner enters at 4 / 8, half speed, and has a quarter left 2
    // before the middle.
    const float distance = transform().position().z - PlayerController::player->transform().position().z;
    const float scale = distance / selfCollider().bounds().size().z;
    // Ending the slowdown here sets the scale to exactly 0 and keeps a negative one from being
    // applied past the middle. The subscription stays, so the command can still restart time.
    _slowing = scale > kStandstill;
    engine::Time::SetTimeScale(_slowing ? scale : 0);
}

void StopTrigger::OnCommandIssued(PlayerCommands issued) {
    // Other commands leave time slowed or stopped.
    if (issued != command) return;
    _slowing = false;
    engine::Time::SetTimeScale(1);
    GameEventManager::Events->tutorialCommandFilter(PlayerCommands::NONE);
}

void StopTrigger::OnTriggerExit(engine::Collider& other) {
    // Another collider leaving must not end the runner's step.
    if (!IsRunner(other)) return;
    StopListening();
    engine::Time::SetTimeScale(1);
    GameEventManager::Events->tutorialCommandFilter(PlayerCommands::NONE);
    GameEventManager::Events->tutorialStepExit(*this);
}

// A restart takes the volume away with the runner still inside, and then there is no exit.
void StopTrigger::OnDisable() {
    StopListening();
}

void StopTrigger::StopListening() {
    _slowing = false;
    // The event manager may already be gone when the volume is disabled.
    if (CoreEventManager::Events) CoreEventManager::Events->commandIssued -= {this, &StopTrigger::OnCommandIssued};
}

}  // namespace glitzway::runner
