#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace Velmora::Engine {

class Component;

/// Routines stop when their object is hidden; delayed calls go on.
enum class TaskKind { Routine, DelayedCall };

/// Runs every component's routines and delayed calls, in the order in which they were started.
class Scheduler {
public:
    Task Start(Component& owner, Routine routine, TaskKind kind);
    void Stop(const Component& owner, TaskKind kind);

    void ResumeTimed();
    void Resume(Wait::Kind waitingFor);

private:
    void ResumeIf(const std::function<bool(const TaskState&)>& isDue);
    static void Advance(TaskState& task);

    std::vector<std::shared_ptr<TaskState>> _tasks;
};

}  // namespace Velmora::Engine
