#include "engine/animation/idle_motions.h"

#include <cmath>

namespace glitzway::engine {

void Spin::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("unscaledTime", _unscaledTime);
    fields("wave", _wave);
}

void Spin::Start() {
    _rest = transform().localRotation();
}

void Spin::Update() {
    if (_wave == 0) {
        transform().Rotate(_speed * (_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
        return;
    }
    const double clock = _unscaledTime ? Time::preciseUnscaledTime() : Time::preciseTime();
    const float lag = _wave * transform().position().z;
    auto turnAbout = [&](int axis) {
        // The whole turns go first, in double precision: after an hour the angle no longer fits a float.
        const double turns = static_cast<double>(_speed[axis]) * clock / 360.0;
        const double degrees = (turns - std::floor(turns)) * 360.0;
        return Repeat(static_cast<float>(degrees) - std::copysign(lag, _speed[axis]), 360);
    };
    // A hundred coins spin so at once: about their one axis, a turn is a single rotation, the same as its Euler form.
    const int axes = (_speed.x != 0) + (_speed.y != 0) + (_speed.z != 0);
    if (axes == 1) {
        const int axis = _speed.x != 0 ? 0 : _speed.y != 0 ? 1 : 2;
        const Vec3 about = axis == 0 ? kRight : axis == 1 ? kUp : kForward;
        transform().SetLocalRotation(_rest * glm::angleAxis(glm::radians(turnAbout(axis)), about));
        return;
    }
    Vec3 turn;
    for (int axis = 0; axis < 3; ++axis) {
        if (_speed[axis] != 0) turn[axis] = turnAbout(axis);
    }
    transform().SetLocalRotation(_rest * FromEuler(turn));
}

void Sway::Describe(Fields& fields) {
    fields("move", _move);
    fields("turn", _turn);
    fields("grow", _grow);
    fields("period", _period);
    fields("phase", _phase);
    fields("unscaledTime", _unscaledTime);
}

void Sway::Start() {
    _restPosition = transform().localPosition();
    _restRotation = transform().localRotation();
    _restScale = transform().localScale();
}

void Sway::Update() {
    _phase = Repeat(_phase + (_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) / _period, 1);
    float swing = std::sin(2 * kPi * _phase);
    if (_move != Vec3()) transform().SetLocalPosition(_restPosition + _move * swing);
    if (_turn != Vec3()) transform().SetLocalRotation(_restRotation * FromEuler(_turn * swing));
    if (_grow != Vec3()) transform().SetLocalScale(_restScale * (1.f + _grow * swing));
}

void PopIn::Describe(Fields& fields) {
    fields("from", _from);
    fields("duration", _duration);
    fields("delay", _delay);
}

void PopIn::OnEnable() {
    _size = transform().localScale();
    _tween = Tweens::Scale(
        transform(), _size * _from,
        {.duration = _duration, .ease = Ease::BackOut, .delay = _delay, .from = true, .unscaledTime = true});
}

void PopIn::OnDisable() {
    if (_tween.isRunning()) transform().SetLocalScale(_size);
    _tween.Destroy();
}

}  // namespace glitzway::engine
