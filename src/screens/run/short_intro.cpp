/*
 * Starts the runner's intro clip and a countdown when the scene starts and again after each
 * completed level restart, then raises the run's start once as the countdown ends.
 */
#include "screens/run/short_intro.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/player_controller.h"
#include "screens/sounds.h"

namespace glitzway::screens {

void ShortIntro::Awake() {
    engine::AudioManager::TriggerPlaylistClip(sounds::kRunMusic);
}

void ShortIntro::Start() {
    runner::CoreEventManager::Events->levelRestartCompleted += {this, &ShortIntro::Arm};
    Arm();
}

void ShortIntro::Update() {
    // An empty timer returns before the subtraction; a result of exactly zero counts as elapsed.
    if (!_timer || (*_timer -= engine::Time::deltaTime()) > 0) return;
    _timer.reset();
    runner::CoreEventManager::Events->runStart();
}

void ShortIntro::Arm() {
    if (!runner::PlayerController::player) return;
    runner::PlayerController::player->animator().Play("ShortIntro");
    _timer = waitDuration;
}

}  // namespace glitzway::screens
