#include "core/tasks/coroutine_task.h"

#include "core/dispatch/coroutine_factory.h"
#include "engine/base/time.h"
#include "util/logging/core_logger.h"
#include "util/logging/debugger.h"
#include "util/logging/logger_modules.h"

namespace glitzway::core {

namespace Time = engine::Time;

CoroutineTask::CoroutineTask() {
    _name = "[Unknown]";
}

CoroutineTask::CoroutineTask(engine::Ref<ICoroutineFactory> coroutineFactory, ActionPtr serialAction)
    : CoroutineTask() {
    Init(coroutineFactory, std::move(serialAction));
}

void CoroutineTask::Init(engine::Ref<ICoroutineFactory> coroutineFactory, ActionPtr serialAction) {
    _coroutineFactory = coroutineFactory;
    _serialAction = std::move(serialAction);
    if (_serialAction) _name = _serialAction->Name();
}

float CoroutineTask::Progress() const {
    return _serialAction ? _serialAction->EstimateProgress(_countIterations) : 0;
}

std::string CoroutineTask::ToString() const {
    return fmt::format("[Task: Routine={}, State={}]", _serialAction ? _serialAction->Name() : "", _taskState);
}

void CoroutineTask::OnStart(float timeout) {
    _taskState = TaskState::Started;
    _startTime = Time::time();
    if (timeout > 0) _deadline = _startTime + timeout;
    _coroutineFactory->StartCoroutine(Controller(shared_from_this()));
}

engine::Coroutine CoroutineTask::Controller([[maybe_unused]] TaskPtr keepAlive) {
    std::optional<engine::Coroutine> work;
    _countIterations = 1;
    while (true) {
        if (std::optional<TaskEnding> ending = StepWork(work)) {
            _doneTime = Time::time();
            InvokeDone(*ending);
            co_return;
        }
        util::Debugger::Assert(!IsDone(_taskState), "task should have stopped already!");
        if (_taskState == TaskState::Paused) {
            co_yield engine::NextFrame{};
        } else {
            co_yield work->current();
        }
    }
}

std::optional<TaskEnding> CoroutineTask::StepWork(std::optional<engine::Coroutine>& work) {
    try {
        if (!work) {
            util::Debugger::Assert(_serialAction != nullptr, "");
            work = _serialAction->Run();
        }
        if (_taskState != TaskState::Paused && !work->Step()) return TaskEnding::Done;
    } catch (const std::exception& error) {
        if (exceptionHandling == ExceptionHandling::Raise) throw;
        Report(error);
        return TaskEnding::Exception;
    }

    ++_countIterations;
    if (Time::time() > _deadline) return TaskEnding::Timeout;
    if (_cancelRequested) return TaskEnding::Cancelled;
    return std::nullopt;
}

void CoroutineTask::Report(const std::exception& error) const {
    const std::string& kind = engine::ShortTypeName(typeid(error));
    std::string line = _countIterations == 1
                           ? fmt::format("exception raised by task [{}]: {})\nStack:\n{}", _name, error.what(), kind)
                           : fmt::format("exception raised by task [{}] during iteration #{}: {}, {})", _name,
                                         _countIterations, error.what(), kind);
    if (exceptionHandling == ExceptionHandling::Ignore) {
        util::CoreLogger::LogNotice(util::LoggerModules::Tasks(), line);
    } else {
        util::CoreLogger::LogError(util::LoggerModules::Tasks(), line);
    }
}

TaskEnding CoroutineTask::Handle() {
    TaskPtr keepAlive = shared_from_this();
    _startTime = Time::realtimeSinceStartup();
    if (!_serialAction) return TaskEnding::Done;

    engine::Coroutine work = _serialAction->Run();
    while (true) {
        bool goesOn = work.Step();
        _doneTime = Time::realtimeSinceStartup();
        if (!goesOn) return TaskEnding::Done;
        if (_doneTime > _deadline) return TaskEnding::Timeout;
    }
}

}  // namespace glitzway::core
