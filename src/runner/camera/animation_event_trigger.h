#pragma once

#include "engine/scene/behaviour.h"
#include "util/routines/routine_manager.h"

namespace glitzway::runner {

/// The long intro of the first level: films the runner posing, to music, and then starts the run.
class AnimationEventTrigger : public engine::Behaviour {
public:
    /// Starts the run now if an intro is still playing, and answers whether one was.
    static bool SkipIntro();

    void Describe(engine::Fields& fields) override { fields("introCameraSocket", _introCameraSocket); }
    void Start() override;

private:
    engine::Coroutine StartRunAfterIntro();
    void StartRun();

    inline static engine::Ref<AnimationEventTrigger> _playing;

    engine::Ref<engine::Transform> _introCameraSocket;
    util::RoutineHandle _stopIntroNode;
};

}  // namespace glitzway::runner
