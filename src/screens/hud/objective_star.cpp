/*
 * Runs a gauge and a pop that do not depend on each other. SetTarget hooks Fill onto the updater,
 * which Update raises, and Fill unhooks itself once the width is reached, in real time. Animate
 * hands a coroutine to the routine manager, which scales the star in game time and then turns the
 * glow.
 */
#include "screens/hud/objective_star.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {

namespace {

constexpr float kGlowStart = 180;
constexpr float kGlowTurn = 360;
constexpr float kPauseBeforeGlow = 0.2f;
constexpr engine::NextFrame kNextFrame;

}  // namespace

void ObjectiveStar::Describe(engine::Fields& fields) {
    fields("selfTransform", _selfTransform);
    fields("mask", _mask);
    fields("glow", _glow);
    fields("sfx", _sfx);
    fields("easeType", _easeType);
}

void ObjectiveStar::SetTarget(float progress, float speed) {
    _target = progress * MAX_WIDTH;
    _speed = speed;
    // Taking the handler off first keeps it hooked once; a second call during a fill would
    // otherwise add the speed twice a frame.
    updater -= {this, &ObjectiveStar::Fill};
    updater += {this, &ObjectiveStar::Fill};
}

void ObjectiveStar::Fill() {
    SetWidth(fill() + _speed * engine::Time::unscaledDeltaTime());
    if (fill() < _target) return;
    SetWidth(_target);
    updater -= {this, &ObjectiveStar::Fill};
}

void ObjectiveStar::Deactivate() {
    SetWidth(0);
}

void ObjectiveStar::SetWidth(float width) {
    _mask->SetSizeDelta({width, _mask->sizeDelta().y});
}

void ObjectiveStar::Animate(float delay, float starAnimTime, float rotSpeed, std::string soundId) {
    Stop();
    _animRoutine =
        util::RoutineManager::Core().startRoutine(*this, AnimateRoutine(delay, starAnimTime, rotSpeed, soundId));
}

void ObjectiveStar::Stop() {
    util::RoutineManager::destroyRoutine(_animRoutine);
    _animRoutine.reset();
}

engine::Coroutine ObjectiveStar::AnimateRoutine(float delay, float starAnimTime, float rotSpeed, std::string soundId) {
    engine::SetActive(_sfx, true);
    if (delay > 0) co_yield engine::Seconds{delay};
    if (!soundId.empty()) engine::AudioManager::PlaySound(soundId);
    const engine::Vec3 scale = _selfTransform->localScale();
    for (float elapsed = 0; elapsed <= starAnimTime; elapsed += engine::Time::deltaTime()) {
        _selfTransform->SetLocalScale(scale * _easeType.Evaluate(starAnimTime > 0 ? elapsed / starAnimTime : 1));
        co_yield kNextFrame;
    }
    // The last frame of the loop seldom falls exactly on the curve's end, so the full scale is put
    // back here.
    _selfTransform->SetLocalScale(scale);
    if (_sfx) {
        _sfx->Stop();
        _sfx->Clear();
        _sfx->Play();
    }
    co_yield engine::Seconds{kPauseBeforeGlow};
    if (!_glow || rotSpeed <= 0) co_return;
    // The speed is in degrees a frame, not a second: 6 makes the full turn in 60 frames.
    for (float turned = 0; turned < kGlowTurn; turned += rotSpeed) {
        _glow->SetLocalEulerAngles({0, 0, kGlowStart - turned});
        co_yield kNextFrame;
    }
    _glow->SetLocalEulerAngles({0, 0, kGlowStart});
}

}  // namespace glitzway::screens
