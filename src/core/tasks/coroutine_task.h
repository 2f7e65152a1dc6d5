#pragma once

#include <limits>
#include <optional>

#include "core/tasks/enumerable_action.h"
#include "core/tasks/task.h"

namespace glitzway::core {

class ICoroutineFactory;

/// What a task does when its work throws.
enum class ExceptionHandling {
    /// Logs an error and ends with `Exception`.
    ReportAsError,
    /// The same with a notice.
    Ignore,
    /// Leaves it to the engine. The task stays started for good.
    Raise,
};

inline void DescribeEnum(engine::EnumNames<ExceptionHandling>& names) {
    names.InOrder({"ReportAsError", "Ignore", "Raise"});
}

/// Runs an action as a routine, whose first step is taken inside `Start`. A timeout is in game time; 0 or less is none.
///
/// A deadline or a cancel request takes effect only after the work's next step, and not if that step finishes the work.
/// Both outlast the run: a cancelled task that is started again is cancelled again.
class CoroutineTask : public BaseTask {
public:
    CoroutineTask(engine::Ref<ICoroutineFactory> coroutineFactory, ActionPtr serialAction);

    ExceptionHandling exceptionHandling = ExceptionHandling::ReportAsError;

    /// Leaves the state alone and raises no `Done`.
    TaskEnding Handle() override;
    float Progress() const override;
    float DoneTime() const { return _doneTime; }
    float WorkTime() const { return _doneTime - _startTime; }
    std::string ToString() const;

protected:
    /// For a subclass whose action refers to the task itself; it calls `Init` next.
    CoroutineTask();
    void Init(engine::Ref<ICoroutineFactory> coroutineFactory, ActionPtr serialAction);

    void OnStart(float timeout) override;
    void OnCancel() override { _cancelRequested = true; }

    engine::Ref<ICoroutineFactory> _coroutineFactory;

private:
    engine::Coroutine Controller(TaskPtr keepAlive);
    /// Takes one step, of a fresh routine at first. Answers how the run ends, unless it goes on.
    std::optional<TaskEnding> StepWork(std::optional<engine::Coroutine>& work);
    void Report(const std::exception& error) const;

    ActionPtr _serialAction;
    int _countIterations = 0;
    float _doneTime = 0;
    float _deadline = std::numeric_limits<float>::max();
    bool _cancelRequested = false;
};

/// A `CoroutineTask` with a result: that of its action, or whatever a subclass stores.
template <class TResult>
class CoroutineResultTask : public CoroutineTask, public IResultTask<TResult> {
public:
    CoroutineResultTask(engine::Ref<ICoroutineFactory> coroutineFactory,
                        const std::shared_ptr<EnumerableAction::ResultAction<TResult>>& serialAction)
        : CoroutineTask(coroutineFactory, serialAction) {
        serialAction->ResultSet += {this, &CoroutineResultTask::TakeResult};
    }

    TResult Result() const override { return _result; }

protected:
    CoroutineResultTask() = default;
    void InvokeResultSet() { this->ResultSet(_result); }

    TResult _result{};

private:
    void TakeResult(const TResult& result) {
        _result = result;
        InvokeResultSet();
    }
};

}  // namespace glitzway::core
