#pragma once

#include "core/dispatch/dispatcher.h"
#include "core/tasks/enumerable_action.h"
#include "core/tasks/task.h"

namespace glitzway::core {

/// Starts routines for objects that cannot host their own. The first step runs inside the call, and the handle that
/// each answers can be yielded by another routine.
class ICoroutineFactory {
public:
    virtual ~ICoroutineFactory() = default;

    virtual engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) = 0;
    engine::CoroutineHandle StartCoroutine(const RoutineFactory& serialAction);
    engine::CoroutineHandle StartCoroutine(IEnumerableAction& enumerableAction);

    /// Ends after two routines that are running already.
    engine::CoroutineHandle Concat(engine::CoroutineHandle routine1, engine::CoroutineHandle routine2);
    /// Starts the task with that timeout, and ends when the task has.
    engine::CoroutineHandle StartWait(const TaskPtr& task, float timeout = kNoTimeout);
    /// Ends when the task has, without starting it.
    engine::CoroutineHandle Wait(TaskPtr task);
    /// The same, giving up after `timeout` seconds of real time.
    engine::CoroutineHandle Wait(TaskPtr task, float timeout);
};

/// Its routines run on its own object, and stop when that is destroyed.
class CoroutineFactory : public MonoDispatcher, public ICoroutineFactory {
public:
    /// The first factory that woke, or else one made for the purpose that survives scene loads.
    static CoroutineFactory& Instance();

    void Awake() override;

    using ICoroutineFactory::StartCoroutine;
    engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) final;
};

}  // namespace glitzway::core
