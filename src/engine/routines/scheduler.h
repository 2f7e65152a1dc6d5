#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/routines/coroutine.h"

namespace glitzway::engine {

class Behaviour;

/// A coroutine that was started on a behaviour. It is done when it ends, throws or is stopped, or when its host's
/// object is deactivated or destroyed; whoever waits for it then goes on.
class RunningCoroutine final : public Operation {
public:
    RunningCoroutine(Behaviour& host, Coroutine body, std::string name);

    bool isDone() const override;
    /// From inside, it takes effect at the next `co_yield`.
    void Stop() { _stopped = true; }

private:
    friend class CoroutineScheduler;

    void Resume();
    /// Steps the innermost coroutine once, and answers whether another step is due at once.
    bool Advance();
    bool IsDue() const;
    bool waitsForEndOfFrame() const { return std::holds_alternative<EndOfFrame>(_stack.back().current()); }

    Ref<Behaviour> _host;
    int _hostDeactivations;
    std::string _name;
    /// The started coroutine, then those nested in it.
    std::vector<Coroutine> _stack;
    int _yieldFrame = 0;
    double _yieldTime = 0;
    bool _stopped = false;
};

/// May be null, and may be yielded.
using CoroutineHandle = std::shared_ptr<RunningCoroutine>;

/// Resumes started coroutines, in the order of their starts. Game code reaches it through `Behaviour`.
class CoroutineScheduler {
public:
    CoroutineHandle Start(Behaviour& host, Coroutine body, std::string name);
    /// Stops the host's coroutines of that name, or all of them when it is empty.
    void Stop(const Behaviour& host, std::string_view name);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the coroutines that are done.
    void Sweep();

private:
    std::vector<CoroutineHandle> _running;
    std::vector<CoroutineHandle> _batch;
};

}  // namespace glitzway::engine
