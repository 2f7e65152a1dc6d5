#pragma once

#include <deque>
#include <vector>

#include "engine/events/delegate.h"
#include "engine/routines/coroutine.h"
#include "engine/scene/behaviour.h"

namespace glitzway::core {

/// Runs actions on the main loop.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    /// Runs the action after that many passes, one a frame, and never before the next. An exception is logged.
    virtual void Post(engine::Delegate<> action, int minFrameDelay) = 0;
    /// Runs the action now.
    virtual void Send(const engine::Delegate<>& action) = 0;
};

/// Posted actions run only where `MonoDispatcher::Awake` has, which `CoroutineFactory` and its subclasses leave out.
class MonoDispatcher : public engine::Behaviour, public IDispatcher {
public:
    /// How many newly posted actions a pass takes over. Negative means all.
    int actionsPerIteration = -1;

    void Describe(engine::Fields& fields) override { fields("actionsPerIteration", actionsPerIteration); }
    void Awake() override;
    void OnDestroy() override;

    void Post(engine::Delegate<> action, int minFrameDelay) final;
    void Send(const engine::Delegate<>& action) final { action(); }

private:
    struct Entry {
        engine::Delegate<> action;
        int delay = 0;
    };

    engine::Coroutine Loop();
    void RunPass();

    std::vector<Entry> _post;
    std::deque<Entry> _news;
};

}  // namespace glitzway::core
