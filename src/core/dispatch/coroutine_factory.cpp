/*
 * Hosts routines for code that has no scene object of its own. The overloads of ICoroutineFactory
 * turn factories, actions, tasks and pairs of routines into one coroutine, and all end in the
 * single virtual StartCoroutine, which CoroutineFactory hands to its Behaviour base. One shared
 * slot holds the default factory, filled by Awake or by Instance, whichever comes first.
 */
#include "core/dispatch/coroutine_factory.h"

#include "core/tasks/task_watch.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "util/logging/debugger.h"

namespace glitzway::core {

using engine::Coroutine;
using engine::CoroutineHandle;

namespace {

struct SharedFactory {
    engine::Ref<CoroutineFactory> instance;
};

// Both routines are running already, so waiting in turn costs only the longer one: 2 and 5 seconds
// make 5, not 7.
Coroutine WaitForBoth(CoroutineHandle first, CoroutineHandle second) {
    co_yield first;
    co_yield second;
}

// Takes the task by value, so the coroutine's frame keeps it alive between frames. A task that is
// done, or a timeout of 0, ends it without a yield. Running out of time does not stop the task,
// and the caller has to read its state to tell the two endings apart.
Coroutine WaitUntilDone(TaskPtr task, float timeout) {
    float deadline = engine::Time::realtimeSinceStartup() + timeout;
    while (!IsDone(task->State()) && engine::Time::realtimeSinceStartup() < deadline) co_yield engine::NextFrame{};
}

}  // namespace

CoroutineHandle ICoroutineFactory::StartCoroutine(const RoutineFactory& serialAction) {
    util::Debugger::Assert(serialAction != nullptr, "serialAction parameter cannot be null!");
    return StartCoroutine(serialAction());
}

CoroutineHandle ICoroutineFactory::StartCoroutine(IEnumerableAction& enumerableAction) {
    return StartCoroutine(enumerableAction.Run());
}

CoroutineHandle ICoroutineFactory::Concat(CoroutineHandle routine1, CoroutineHandle routine2) {
    return StartCoroutine(WaitForBoth(std::move(routine1), std::move(routine2)));
}

CoroutineHandle ICoroutineFactory::StartWait(const TaskPtr& task, float timeout) {
    auto watch = std::make_shared<TaskWatch>();
    // The predicate holds its own share of the watch, which therefore outlives this call for as
    // long as the routine polls it.
    CoroutineHandle wait =
        StartCoroutine(EnumerableAction::WaitForPredicate([watch] { return watch->ended(); }, kNoTimeout));
    watch->Start(*task, timeout);
    return wait;
}

CoroutineHandle ICoroutineFactory::Wait(TaskPtr task) {
    // An infinite timeout makes an infinite deadline, so only the task's end can finish the wait.
    return Wait(std::move(task), std::numeric_limits<float>::infinity());
}

CoroutineHandle ICoroutineFactory::Wait(TaskPtr task, float timeout) {
    return StartCoroutine(WaitUntilDone(std::move(task), timeout));
}

CoroutineFactory& CoroutineFactory::Instance() {
    engine::Ref<CoroutineFactory>& instance = engine::Static<SharedFactory>().instance;
    if (!instance) {
        engine::Ref<engine::GameObject> host = engine::GameObject::Create("CoroutineFactory");
        // Without this the host would go with its scene, and its running routines with it.
        host->SetPersistent(true);
        instance = host->AddComponent<CoroutineFactory>();
    }
    return *instance;
}

void CoroutineFactory::Awake() {
    engine::Ref<CoroutineFactory>& instance = engine::Static<SharedFactory>().instance;
    // A later factory leaves the slot alone but can still run routines started on it directly.
    if (!instance) instance = this;
}

CoroutineHandle CoroutineFactory::StartCoroutine(Coroutine routine) {
    return Behaviour::StartCoroutine(std::move(routine));
}

}  // namespace glitzway::core
