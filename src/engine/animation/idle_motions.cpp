#include "engine/animation/idle_motions.h"

#include <cmath>

namespace glitzway::engine {
namespace {

/// Where a turn at so many degrees a second stands on the clock, in degrees. The whole turns go first, in double
/// precision: after an hour the angle no longer fits a float.
float ClockDegrees(double clock, float speed) {
    const double turns = static_cast<double>(speed) * clock / 360.0;
    return static_cast<float>((turns - std::floor(turns)) * 360.0);
}

Vec3 AxisOf(int axis) {
    return axis == 0 ? kRight : axis == 1 ? kUp : kForward;
}

/// The clock's turn about one axis, kept for the next that asks in the same frame.
Quat ClockTurn(double clock, float speed, int axis) {
    struct Turn {
        double clock = -1;
        float speed = 0;
        int axis = -1;
        Quat turn{1, 0, 0, 0};
    };
    static Turn last;
    if (last.clock != clock || last.speed != speed || last.axis != axis)
        last = {clock, speed, axis, glm::angleAxis(glm::radians(ClockDegrees(clock, speed)), AxisOf(axis))};
    return last.turn;
}

}  // namespace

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
    const float depth = transform().position().z;
    // A hundred coins spin so at once, each its lag behind one turn of the clock about the same axis: the clock's turn
    // is worked out once a frame for all of them, and a coin's lag only when its depth changes.
    const int axes = (_speed.x != 0) + (_speed.y != 0) + (_speed.z != 0);
    if (axes == 1) {
        const int axis = _speed.x != 0 ? 0 : _speed.y != 0 ? 1 : 2;
        if (_laggedAt != depth) {
            _laggedAt = depth;
            const float lag = Repeat(std::copysign(_wave * depth, _speed[axis]), 360);
            _lagged = _rest * glm::angleAxis(glm::radians(-lag), AxisOf(axis));
        }
        transform().SetLocalRotation(_lagged * ClockTurn(clock, _speed[axis], axis));
        return;
    }
    const float lag = _wave * depth;
    Vec3 turn;
    for (int axis = 0; axis < 3; ++axis) {
        if (_speed[axis] != 0)
            turn[axis] = Repeat(ClockDegrees(clock, _speed[axis]) - std::copysign(lag, _speed[axis]), 360);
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
