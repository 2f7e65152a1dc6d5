#include "core/tasks/enumerable_action.h"

#include "engine/base/statics.h"
#include "engine/base/time.h"

namespace glitzway::core {

using engine::Coroutine;
using engine::NextFrame;

void RunToEnd(Coroutine routine) {
    while (routine.Step()) {
    }
}

namespace EnumerableAction {
namespace {

struct SharedNullAction {
    ActionPtr action = Create(NullAction, 1, "NullAction");
};

Coroutine InSeries(std::vector<RoutineFactory> actions) {
    for (const RoutineFactory& action : actions) {
        Coroutine routine = action();
        while (routine.Step()) co_yield routine.current();
    }
}

Coroutine InLockStep(std::vector<RoutineFactory> actions) {
    std::vector<Coroutine> running;
    for (const RoutineFactory& action : actions) running.push_back(action());

    std::vector<Coroutine> goingOn;
    do {
        for (Coroutine& routine : running) {
            if (routine.Step()) goingOn.push_back(std::move(routine));
        }
        running.swap(goingOn);
        goingOn.clear();
        co_yield NextFrame{};
    } while (!running.empty());
}

}  // namespace

Action::Action(RoutineFactory actionFactory, int estimatedIterations, std::string name)
    : _actionFactory(std::move(actionFactory)), _estimatedIterations(estimatedIterations), _name(std::move(name)) {}

float Action::EstimateProgress(int iteration) const {
    if (_estimatedIterations == 0) return 1;
    return static_cast<float>(iteration) / static_cast<float>(_estimatedIterations);
}

Coroutine Action::FollowedBy(Coroutine routine, std::function<void()> then) {
    while (routine.Step()) co_yield routine.current();
    then();
}

ActionPtr Null() {
    return engine::Static<SharedNullAction>().action;
}

ActionPtr Create(RoutineFactory actionFactory, int estimatedIterations, std::string name) {
    return std::make_shared<Action>(std::move(actionFactory), estimatedIterations, std::move(name));
}

ActionPtr CreateFromCall(std::function<void()> action) {
    return Create([action] { return WrapAction(action); });
}

ActionPtr CreateFromPredicate(Predicate predicate) {
    return Create([predicate] { return WaitForPredicate(predicate, -1); });
}

Coroutine NullAction() {
    co_return;
}

Coroutine WrapAction(std::function<void()> action) {
    action();
    co_return;
}

Coroutine WaitForPredicate(Predicate predicate, float timeout) {
    double start = engine::Time::preciseTime();
    while (timeout < 0 || engine::Time::preciseTime() - start <= timeout) {
        if (predicate()) break;
        co_yield NextFrame{};
    }
}

Coroutine FromActions(std::vector<std::function<void()>> actions) {
    for (const auto& action : actions) {
        action();
        co_yield NextFrame{};
    }
}

RoutineFactory Serialize(std::vector<RoutineFactory> actions) {
    return [actions = std::move(actions)] { return InSeries(actions); };
}

ActionPtr Serialize(const std::vector<ActionPtr>& actions) {
    std::vector<RoutineFactory> runs;
    for (const ActionPtr& action : actions) runs.push_back([action] { return action->Run(); });
    return Create(Serialize(std::move(runs)));
}

RoutineFactory Concat(RoutineFactory action1, RoutineFactory action2) {
    return Serialize(std::vector{std::move(action1), std::move(action2)});
}

ActionPtr Concat(ActionPtr action1, ActionPtr action2) {
    return Serialize(std::vector{std::move(action1), std::move(action2)});
}

RoutineFactory Parallelize(std::vector<RoutineFactory> actions) {
    return [actions = std::move(actions)] { return InLockStep(actions); };
}

RoutineFactory ParallelizeExpanded(std::vector<RoutineFactory> actions) {
    return Parallelize(std::move(actions));
}

}  // namespace EnumerableAction
}  // namespace glitzway::core
