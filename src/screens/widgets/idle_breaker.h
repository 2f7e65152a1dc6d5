#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"

namespace glitzway::screens {

/// Breaks a standing character's idle now and then with one of its break clips, so that a preview looks alive. The
/// clips are states tagged "Breaker", chosen by "IdleBreakerID" and started by the trigger "IdleBreaker".
class IdleBreaker : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    /// Seconds of game time between two chances of a break.
    float minInterval = 1, maxInterval = 2.5f;
    /// Percent; a chance is taken when this is at least a draw from 0 to 100.
    int chanceToPlay = 50;
    bool play = true;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    void PlayRandomAnimation();
    /// The first break, which the store plays when a character is chosen.
    void PlayShowoffAnimation();

private:
    void Break(int id);

    float _interval = 0;
    float _counter = 0;
};

}  // namespace glitzway::screens
