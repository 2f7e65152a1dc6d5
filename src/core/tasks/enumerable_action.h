#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/routines/coroutine.h"

namespace glitzway::core {

/// Answers a fresh routine at each call. A lambda may call a coroutine, but must not be one: its captures would dangle.
using RoutineFactory = std::function<engine::Coroutine()>;
using Predicate = std::function<bool()>;

/// A named piece of work that can be run any number of times.
class IEnumerableAction {
public:
    virtual ~IEnumerableAction() = default;

    /// A fresh routine that does the work once.
    virtual engine::Coroutine Run() = 0;
    virtual float EstimateProgress(int iteration) const = 0;
    virtual const std::string& Name() const = 0;
};

using ActionPtr = std::shared_ptr<IEnumerableAction>;

/// Takes all the steps of a routine now, without waiting for what it yields.
void RunToEnd(engine::Coroutine routine);

/// Makes actions, and routines out of other routines. An exception from a member reaches whoever steps the whole.
namespace EnumerableAction {

/// An estimate that keeps progress near 0.
inline constexpr int kUnknownIterations = std::numeric_limits<int>::max();

class Action : public IEnumerableAction {
public:
    Action(RoutineFactory actionFactory, int estimatedIterations, std::string name);

    engine::Coroutine Run() override { return _actionFactory(); }
    float EstimateProgress(int iteration) const override;
    const std::string& Name() const override { return _name; }

protected:
    /// Runs the routine, passing on what it yields, and calls `then` in its last step.
    static engine::Coroutine FollowedBy(engine::Coroutine routine, std::function<void()> then);

private:
    RoutineFactory _actionFactory;
    int _estimatedIterations;
    std::string _name;
};

/// An action that fetches a result at the end of each run and raises `ResultSet` with it.
template <class T>
class ResultAction : public Action, public std::enable_shared_from_this<ResultAction<T>> {
public:
    ResultAction(RoutineFactory actionFactory, std::function<T()> resultGetter, int estimatedIterations,
                 std::string name)
        : Action(std::move(actionFactory), estimatedIterations, std::move(name)),
          _resultGetter(std::move(resultGetter)) {}

    engine::Event<T> ResultSet;

    engine::Coroutine Run() override {
        return FollowedBy(Action::Run(), [self = this->shared_from_this()] { self->ResultSet(self->_resultGetter()); });
    }

    /// The handler stays, and gets the results of later runs too.
    engine::Coroutine Run(const engine::Delegate<T>& handler) {
        ResultSet += handler;
        return Run();
    }

private:
    std::function<T()> _resultGetter;
};

/// The shared action that does nothing.
ActionPtr Null();
ActionPtr Create(RoutineFactory actionFactory, int estimatedIterations = kUnknownIterations, std::string name = "");
ActionPtr CreateFromCall(std::function<void()> action);
ActionPtr CreateFromPredicate(Predicate predicate);

template <class T>
std::shared_ptr<ResultAction<T>> Create(RoutineFactory actionFactory, std::function<T()> resultGetter,
                                        int estimatedIterations, std::string name = "<unkonwn>") {
    return std::make_shared<ResultAction<T>>(std::move(actionFactory), std::move(resultGetter), estimatedIterations,
                                             std::move(name));
}

template <class T>
std::shared_ptr<ResultAction<T>> Create(RoutineFactory actionFactory, std::function<T()> resultGetter) {
    return Create<T>(std::move(actionFactory), std::move(resultGetter), kUnknownIterations, "");
}

/// Ends at its first step.
engine::Coroutine NullAction();
/// Calls `action` at its first step, and ends there.
engine::Coroutine WrapAction(std::function<void()> action);
/// Asks once a frame. Gives up after `timeout` seconds of game time, unless that is negative.
engine::Coroutine WaitForPredicate(Predicate predicate, float timeout);
/// Calls one action a frame.
engine::Coroutine FromActions(std::vector<std::function<void()>> actions);

/// One after another, honouring their waits. Each is made only when its turn comes.
RoutineFactory Serialize(std::vector<RoutineFactory> actions);
ActionPtr Serialize(const std::vector<ActionPtr>& actions);
RoutineFactory Concat(RoutineFactory action1, RoutineFactory action2);
ActionPtr Concat(ActionPtr action1, ActionPtr action2);

/// In lock-step: every member gets one step a frame, whatever it waits for. Takes at least one frame.
RoutineFactory Parallelize(std::vector<RoutineFactory> actions);
RoutineFactory ParallelizeExpanded(std::vector<RoutineFactory> actions);

}  // namespace EnumerableAction
}  // namespace glitzway::core
