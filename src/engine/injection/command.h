#pragma once

#include <memory>

#include "engine/injection/injector.h"

namespace glitzway::engine {

class CommandBinder;
struct CommandRun;

/// Work that a signal triggers. Each dispatch makes a fresh one, injects it just before its turn and executes it.
///
/// It finishes when `Execute` returns, unless it has retained itself; then its binder keeps it until it releases or
/// fails. It finishes only once, so if the answer it meant to wait for comes inside `Execute`, before `Retain`, the
/// sequence goes on there and then, and the `Retain` is void. A finished command lasts until the end of the frame.
class Command : public Injectable, public std::enable_shared_from_this<Command> {
public:
    virtual void Execute() = 0;

    void Retain();
    void Release();
    /// Finishes, and drops the rest of its sequence.
    void Fail();
    bool retained() const { return _retained; }

protected:
    /// Those of the context that runs it.
    InjectionBinder& injectionBinder() const;
    CommandBinder& commandBinder() const { return *_binder; }

private:
    friend class CommandBinder;

    void Finish(bool failed);

    Ref<CommandBinder> _binder;
    /// Null once it has finished.
    std::shared_ptr<CommandRun> _run;
    bool _retained = false;
};

}  // namespace glitzway::engine
