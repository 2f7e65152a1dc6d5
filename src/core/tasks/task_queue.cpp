/*
 * Keeps entries in a deque and runs them from front to back in one endless coroutine. All the ways
 * of adding work end in the `Enqueue` that takes an action and appends a `QueueTask`. `RunEntries`
 * moves the front entry into `_current`, starts it and polls its state until it is done.
 * `HandleAll` drains the same deque synchronously and leaves `_current` alone.
 */
#include "core/tasks/task_queue.h"

#include "engine/base/text.h"
#include "util/logging/core_logger.h"

namespace glitzway::core {

namespace CoreLogger = util::CoreLogger;

void TaskQueue::Describe(engine::Fields& fields) {
    TaskFactory::Describe(fields);
    fields("autoStart", autoStart);
}

void TaskQueue::Start() {
    if (autoStart) ManualStart();
}

void TaskQueue::ManualStart() {
    // The flag is never cleared, so a queue has one loop at most. A second would overwrite
    // `_current` while the first was polling it.
    if (_running) {
        CoreLogger::LogNotice(gameObject().name(), "TaskQueue.ManualStart called when queue already handling!");
        return;
    }
    _running = true;
    StartCoroutine(RunEntries());
}

TaskPtr TaskQueue::Enqueue(ActionPtr enumerableAction) {
    return _tasks.emplace_back(std::make_shared<QueueTask>(this, std::move(enumerableAction)));
}

TaskPtr TaskQueue::Enqueue(RoutineFactory enumerableAction, std::string name) {
    return Enqueue(EnumerableAction::Create(std::move(enumerableAction), 1, std::move(name)));
}

TaskPtr TaskQueue::EnqueueCall(std::function<void()> action, std::string name) {
    return Enqueue([action] { return EnumerableAction::WrapAction(action); }, std::move(name));
}

TaskPtr TaskQueue::Parallelize(Predicate poller, float timeout, std::string name) {
    TaskPtr entry = Enqueue([poller] { return WaitOnCondition(poller); }, std::move(name));
    // `back()` is the entry just appended. It is reached through the deque because `TaskPtr` does
    // not expose `RequestedTimeout`, which `StartCurrent` reads when the entry's turn comes.
    _tasks.back()->RequestedTimeout = timeout;
    return entry;
}

TaskPtr TaskQueue::FromPredicate(Predicate poller, std::string name) {
    TaskPtr entry = Enqueue(EnumerableAction::CreateFromPredicate(std::move(poller)));
    entry->SetName(std::move(name));
    return entry;
}

int TaskQueue::Count() const {
    // The running entry has already left the deque: two waiting and one running make 3.
    return static_cast<int>(_tasks.size()) + (_current ? 1 : 0);
}

// Entries are taken off one by one, so work that an entry enqueues is handled in this same call.
// `QueueEmpty` is raised even if there was nothing to run.
void TaskQueue::HandleAll() {
    while (std::shared_ptr<QueueTask> entry = NextTask()) entry->Handle();
    QueueEmpty();
}

std::shared_ptr<TaskQueue::QueueTask> TaskQueue::NextTask() {
    if (_tasks.empty()) return nullptr;
    std::shared_ptr<QueueTask> oldest = std::move(_tasks.front());
    _tasks.pop_front();
    return oldest;
}

engine::Coroutine TaskQueue::RunEntries() {
    while (true) {
        if (!_active) co_yield engine::NextFrame{};
        _current = NextTask();
        if (!_current) {
            QueueEmpty();
            // Without this yield an idle queue would loop forever inside a single step.
            co_yield engine::NextFrame{};
            continue;
        }
        StartCurrent();
        while (!IsDone(_current->State())) co_yield engine::NextFrame{};
        // Cleared only after the state is `Done`, because `OnCurrentDone` reads the entry's name
        // and time through `_current`.
        _current = nullptr;
    }
}

void TaskQueue::StartCurrent() {
    CoreLogger::LogInfo(gameObject().name(), "starting task..." + _current->Name());
    _current->Start({this, &TaskQueue::OnCurrentDone}, _current->RequestedTimeout);
}

void TaskQueue::OnCurrentDone(TaskEnding ending) {
    // The handler stays on the entry, so a finished one that its holder starts again can arrive
    // here with nothing current.
    if (!_current) return;
    CoreLogger::LogInfo(gameObject().name(), fmt::format("done with task {}, result: {}, time: {}", _current->Name(),
                                                         ending, engine::NumberText(_current->DoneTime())));
}

}  // namespace glitzway::core
