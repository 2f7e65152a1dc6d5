#pragma once

#include <memory>
#include <string>

#include "engine/events/event.h"
#include "engine/types/enum_names.h"

namespace glitzway::core {

enum class TaskState { Ready, Started, Paused, Done };
/// Why a run of a task ended. Only `Done` is success.
enum class TaskEnding { Cancelled, Timeout, Done, Exception };

inline void DescribeEnum(engine::EnumNames<TaskState>& names) {
    names.InOrder({"Ready", "Started", "Paused", "Done"});
}

inline void DescribeEnum(engine::EnumNames<TaskEnding>& names) {
    names.InOrder({"Cancelled", "Timeout", "Done", "Exception"});
}

constexpr bool IsRunning(TaskState state) {
    return state == TaskState::Started || state == TaskState::Paused;
}

constexpr bool IsDone(TaskState state) {
    return state == TaskState::Done;
}

constexpr bool IsOk(TaskEnding ending) {
    return ending == TaskEnding::Done;
}

inline constexpr float kNoTimeout = -1;

class IProgress {
public:
    virtual ~IProgress() = default;
    /// An estimate of the work done, from 0 to 1.
    virtual float Progress() const = 0;
};

class ITask;
using TaskPtr = std::shared_ptr<ITask>;

/// A unit of work that advances on the main loop and reports how each run ended. It does nothing until it is started.
/// Make one with `std::make_shared`: a running task keeps itself alive, so it may be started and forgotten.
class ITask : public engine::Object, public IProgress, public std::enable_shared_from_this<ITask> {
public:
    using EndingHandler = engine::Delegate<TaskEnding>;

    /// Raised once a run, inside the step that ends it. Handlers stay for later runs.
    engine::Event<TaskEnding> Done;

    /// Both answer the task itself. What a timeout in seconds means is up to each kind of task.
    TaskPtr Start(float timeout = kNoTimeout);
    TaskPtr Start(const EndingHandler& resultHandler, float timeout = kNoTimeout);
    /// Asks the task to stop; it may take a step to do so.
    void Cancel(const EndingHandler& resultHandler = {});
    /// Takes every step at once, waiting for nothing and catching nothing. Work that can end only in a later frame
    /// never returns from here.
    virtual TaskEnding Handle() = 0;

    virtual TaskState State() const = 0;
    virtual float StartTime() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

protected:
    virtual void OnStart(float timeout) = 0;
    virtual void OnCancel() = 0;
};

/// A task that produces something.
template <class TResult>
class IResultTask : public virtual ITask {
public:
    engine::Event<TResult> ResultSet;

    virtual TResult Result() const = 0;
};

/// The state that all tasks keep.
class BaseTask : public virtual ITask {
public:
    TaskState State() const final { return _taskState; }
    float StartTime() const final { return _startTime; }
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) final { _name = std::move(name); }
    float Progress() const override { return _progress; }

protected:
    /// Ends the present run. Does nothing when it has ended already.
    virtual void InvokeDone(TaskEnding ending);

    TaskState _taskState = TaskState::Ready;
    /// How the last run ended.
    TaskEnding _ending = TaskEnding::Done;
    float _startTime = 0;
    std::string _name;
    float _progress = 0;
};

}  // namespace glitzway::core
