#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

/// Turns for ever about its own axes. With a wave, everything that spins alike keeps to one clock and lags behind it
/// by its depth in the world, so that a row of coins ripples instead of turning edge-on all at once. Its turn is then
/// worked out from the clock, which matches turning step by step only about one axis, so a wave spins about one.
class Spin final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// Degrees a second.
    Vec3 _speed{0, 180, 0};
    bool _unscaledTime = false;
    /// Degrees behind the clock for each unit of world depth; 0 turns it from wherever it stands.
    float _wave = 0;
    Quat _rest{1, 0, 0, 0};
    /// On a wave about one axis: its rest turned back by its lag, and the depth that lag was taken at.
    Quat _lagged{1, 0, 0, 0};
    std::optional<float> _laggedAt;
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
