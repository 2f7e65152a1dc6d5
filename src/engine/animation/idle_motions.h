#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

/// Turns for ever about its own axes.
class Spin final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    /// Degrees a second.
    Vec3 _speed{0, 180, 0};
    bool _unscaledTime = false;
};

/// Swings to and fro about the pose it started in: by an offset, by angles, by a share of its size, or all three.
class Sway final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    Vec3 _move, _turn, _grow;
    /// Seconds for a whole swing, and the share of one that it starts at.
    float _period = 1;
    float _phase = 0;
    bool _unscaledTime = false;
    Vec3 _restPosition, _restScale;
    Quat _restRotation;
};

/// Grows to its size, overshooting a little, each time it is shown. It does so at any time scale.
class PopIn final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The share of its size that it starts at.
    float _from = 0.6f;
    float _duration = 0.25f;
    float _delay = 0;
    Vec3 _size;
    Tween _tween;
};

}  // namespace glitzway::engine
