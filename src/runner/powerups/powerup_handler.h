#pragma once

#include "runner/powerups/powerup_type.h"

namespace glitzway::runner {

/// The timer of one kind of power-up. It fires `powerupCollected` and `powerupExpired`; the effects belong to those
/// who listen.
class PowerupHandler {
public:
    enum class State { Inactive, Active, Paused };

    explicit PowerupHandler(PowerupType type) : _type(type) {}

    /// One that is running starts again: durations do not add up.
    void Activate(float duration);
    void Deactivate();
    void Pause();
    void Resume();
    void Tick();

    PowerupType type() const { return _type; }
    State state() const { return _state; }
    float timeLeft() const { return _state == State::Inactive ? 0 : _timer; }

private:
    PowerupType _type;
    State _state = State::Inactive;
    float _timer = 0;
};

}  // namespace glitzway::runner
