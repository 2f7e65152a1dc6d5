#pragma once

#include <optional>

#include "core/tasks/task.h"

namespace glitzway::core {

/// Starts a task and notes how that run ends, for a routine that polls. The task may outlive it.
class TaskWatch : public engine::Object {
public:
    void Start(ITask& task, float timeout = kNoTimeout) { task.Start({this, &TaskWatch::OnDone}, timeout); }

    bool ended() const { return _ending.has_value(); }
    bool succeeded() const { return _ending == TaskEnding::Done; }

private:
    void OnDone(TaskEnding ending) { _ending = ending; }

    std::optional<TaskEnding> _ending;
};

}  // namespace glitzway::core
