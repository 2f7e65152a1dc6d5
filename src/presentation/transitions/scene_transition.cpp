/*
 * Runs a scene transition as two coroutines, one before the change of scene and one after it.
 * Activation starts the first, and the level-loaded event stops whichever is running and starts
 * the second. Both move `_progress` by game time and announce their start and end through an event
 * and then a virtual hook.
 */
#include "presentation/transitions/scene_transition.h"

#include "presentation/scenes/scene_log.h"
#include "util/logging/debugger.h"

namespace glitzway::presentation {

void SceneTransition::Describe(engine::Fields& fields) {
    fields("transitionOutMinimalDuration", transitionOutMinimalDuration);
    fields("transitionInMinimalDuration", transitionInMinimalDuration);
}

void SceneTransition::OnActivate() {
    util::Debugger::Assert(_stage == Stage::Inactive, "Activated twice!");
    SceneLog::Debug("{} activated!", gameObject().name());
    // The object has to survive the unloading of its scene, since the in stage runs on it
    // afterwards.
    gameObject().SetPersistent(true);
    _stage = Stage::Out;
    _runningStage = StartCoroutine(TransitionOut());
}

void SceneTransition::OnLevelWasLoaded(int /*buildIndex*/) {
    SceneLog::Info("Received Level Loaded event - stopping fade out if still running");
    // A load before activation, or after the in stage has ended, has nothing to cut short.
    if (_stage == Stage::Inactive || _stage == Stage::Done) return;
    StopCoroutine(_runningStage);
    // Set here as well, because a stopped out stage does not reach its own assignment.
    _done = true;
    _stage = Stage::In;
    _runningStage = StartCoroutine(TransitionIn());
}

engine::Coroutine SceneTransition::TransitionOut() {
    SceneLog::Info("starting transition out...");
    StartTransitionOut(*this);
    OnStartTransitionOut();
    // With a duration of 2, half a second gives a progress of 0.25. A duration of 0 skips the
    // loop, and with it the division.
    for (Stopwatch watch; watch.gameSeconds() < transitionOutMinimalDuration;) {
        _progress = watch.gameSeconds() / transitionOutMinimalDuration;
        co_yield engine::NextFrame{};
    }
    // The last pass of the loop stops short of 1, so the full value is set here; with no duration
    // the progress stays as it was.
    if (transitionOutMinimalDuration > 0) _progress = 1;

    SceneLog::Info("breaking from transition out - timeout...");
    _stage = Stage::Limbo;
    SceneLog::Info("ending transition out...");
    EndTransitionOut(*this);
    OnEndTransitionOut();
    SceneLog::Info("transition out ended");
    transform().SetParent(nullptr);
    co_yield engine::NextFrame{};
    _done = true;
}

engine::Coroutine SceneTransition::TransitionIn() {
    SceneLog::Info("staring transition in...");
    StartTransitionIn(*this);
    OnStartTransitionIn();
    SceneLog::Info("transition in started");
    for (Stopwatch watch; watch.gameSeconds() < transitionInMinimalDuration;) {
        // Runs downwards: with a duration of 3, the progress after 0.75 seconds is 0.75.
        _progress = 1 - watch.gameSeconds() / transitionInMinimalDuration;
        co_yield engine::NextFrame{};
    }
    _progress = 0;

    // Set before the end is announced, so that listeners already find isFadedIn() true.
    _stage = Stage::Done;
    SceneLog::Info("ending transition in...");
    EndTransitionIn(*this);
    OnEndTransitionIn();
    SceneLog::Info("transition in ended");
    co_yield engine::NextFrame{};
    engine::Destroy(gameObject());
}

}  // namespace glitzway::presentation
