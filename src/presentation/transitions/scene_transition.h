#pragma once

#include <string>

#include "engine/events/event.h"
#include "presentation/scenes/scene_hooks.h"

namespace glitzway::presentation {

/// The timing of an effect that covers a change of scene. As one of the old scene's exits it runs its out stage, waits
/// for the new scene, runs its in stage over that, and destroys itself. A subclass draws something by `_progress`.
class SceneTransition : public SceneExit {
public:
    enum class Stage { Inactive, Out, Limbo, In, Done };

    engine::Event<SceneTransition&> StartTransitionOut;
    engine::Event<SceneTransition&> EndTransitionOut;
    engine::Event<SceneTransition&> StartTransitionIn;
    engine::Event<SceneTransition&> EndTransitionIn;

    void Describe(engine::Fields& fields) override;
    /// Begins the in stage, cutting short the out stage or an earlier in stage.
    void OnLevelWasLoaded(int buildIndex) override;

    bool isFadedIn() const { return _stage == Stage::Done; }

protected:
    void OnActivate() override;
    virtual void OnStartTransitionOut() {}
    virtual void OnEndTransitionOut() {}
    virtual void OnStartTransitionIn() {}
    virtual void OnEndTransitionIn() {}

    /// In seconds of game time.
    float transitionOutMinimalDuration = 0;
    float transitionInMinimalDuration = 3;
    Stage _stage = Stage::Inactive;
    /// How far the screen is covered, from 0 to 1.
    float _progress = 0;

private:
    engine::Coroutine TransitionOut();
    engine::Coroutine TransitionIn();

    engine::CoroutineHandle _runningStage;
};

}  // namespace glitzway::presentation
