/*
 * Plays the intro and starts the run exactly once, either when the wait ends or when the intro is
 * skipped.
 */
#include "runner/camera/animation_event_trigger.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "runner/camera/camera_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/sounds.h"

namespace glitzway::runner {

bool AnimationEventTrigger::SkipIntro() {
    if (!_playing) return false;
    // Stopped first, or the waiting routine would start the run a second time.
    util::RoutineManager::destroyRoutine(_playing->_stopIntroNode);
    _playing->StartRun();
    return true;
}

void AnimationEventTrigger::Start() {
    // Without a player there is no intro, and this object does not start the run.
    if (!PlayerController::player) return;
    if (_introCameraSocket) CameraController::Controller->AttachCameraToIntro(*_introCameraSocket);
    const PlayerController& player = *PlayerController::player;
    player.animator().Play("Intro");
    engine::LogWarning(" *** PLAYING {} INTRO CLIP ***", player.isMale() ? "BOY" : "GIRL");
    engine::AudioManager::TriggerPlaylistClip(player.isMale() ? sounds::kIntroBoy : sounds::kIntroGirl);
    _playing = this;
    _stopIntroNode = util::RoutineManager::Core().startRoutine(*this, StartRunAfterIntro());
}

engine::Coroutine AnimationEventTrigger::StartRunAfterIntro() {
    co_yield engine::Seconds{14};
    StartRun();
}

void AnimationEventTrigger::StartRun() {
    // Cleared before the event, so a handler that calls `SkipIntro` gets false instead of starting
    // the run again.
    _playing = nullptr;
    CoreEventManager::Events->runStart();
}

}  // namespace glitzway::runner
