#pragma once

#include <deque>

#include "core/tasks/task_factory.h"

namespace glitzway::core {

/// Runs tasks one at a time, in order, whatever their endings. Entries that end at once run back to back in one frame.
class ITaskQueue {
public:
    virtual ~ITaskQueue() = default;

    /// Raised at every pass that finds nothing to do, which is every frame of an idle queue.
    engine::Event<> QueueEmpty;

    /// An inactive queue is not held, only slowed by one frame at each pass.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    /// Runs every entry now. None of them raises `Done`, and an exception leaves the rest queued.
    virtual void HandleAll() = 0;

    /// Each answers the new entry, which the queue will start.
    virtual TaskPtr EnqueueCall(std::function<void()> action, std::string name) = 0;
    virtual TaskPtr Enqueue(RoutineFactory enumerableAction, std::string name) = 0;
    virtual TaskPtr Enqueue(ActionPtr enumerableAction) = 0;
    /// An entry that waits for work which an earlier one began.
    virtual TaskPtr Parallelize(Predicate poller, float timeout, std::string name) = 0;

    /// The running entry counts.
    virtual int Count() const = 0;
};

class TaskQueue : public TaskFactory, public ITaskQueue {
public:
    /// Whether the queue begins to run by itself, before its first frame.
    bool autoStart = true;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    virtual void ManualStart();

    bool Active() const final { return _active; }
    void SetActive(bool active) final { _active = active; }
    void HandleAll() final;
    TaskPtr EnqueueCall(std::function<void()> action, std::string name) final;
    TaskPtr Enqueue(RoutineFactory enumerableAction, std::string name) final;
    TaskPtr Enqueue(ActionPtr enumerableAction) final;
    using TaskFactory::Parallelize;
    TaskPtr Parallelize(Predicate poller, float timeout, std::string name) final;
    int Count() const final;

    /// The task is an entry of the queue, and so is a `NullTask`.
    TaskPtr FromPredicate(Predicate poller, std::string name) override;

private:
    struct QueueTask : CoroutineTask {
        using CoroutineTask::CoroutineTask;
        float RequestedTimeout = kNoTimeout;
    };

    engine::Coroutine RunEntries();
    void StartCurrent();
    void OnCurrentDone(TaskEnding ending);
    std::shared_ptr<QueueTask> NextTask();

    std::deque<std::shared_ptr<QueueTask>> _tasks;
    std::shared_ptr<QueueTask> _current;
    bool _running = false;
    bool _active = true;
};

}  // namespace glitzway::core
