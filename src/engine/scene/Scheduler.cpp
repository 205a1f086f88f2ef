/*
 * Start runs a routine at once up to its first wait, and Park records there what it waits for and
 * which coroutine to resume. Later passes through ResumeIf pick the tasks that are due and Advance
 * them. Stopping only sets a flag; the entry leaves the list at the end of a pass, so nothing
 * shifts while one is running.
 */
#include "engine/scene/Scheduler.h"

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

struct TaskState {
    Ref<Component> owner;
    TaskKind kind;
    Routine routine;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    double dueAt = 0;
    std::int64_t parkedInFrame = 0;
    bool stopped = false;

    bool IsAlive() const { return !stopped && owner; }
};

void Wait::Park(TaskState& task, std::coroutine_handle<> routine) {
    // Frame times do not add up exactly; without the slack a whole number of frames would often take one more.
    constexpr double kSlack = 1e-5;
    // A wait of 0.5 seconds begun at 2.0 is due from 2.49999.
    task.dueAt = (kind == Kind::RealTime ? Time::RealNow() : Time::Now()) + seconds - kSlack;
    task.parkedInFrame = Time::Frame();
    task.waiting = routine;
    task.wait = std::move(*this);
}

bool Task::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

void Task::Stop() const {
    if (const auto state = _state.lock()) state->stopped = true;
}

Task Scheduler::Start(Component& owner, Routine routine, TaskKind kind) {
    // The handle is copied first because the routine is moved into the task in the next statement.
    const Routine::Handle handle = routine._handle;
    const auto task = std::make_shared<TaskState>(&owner, kind, std::move(routine), handle);
    handle.promise().task = task.get();
    _tasks.push_back(task);
    Advance(*task);
    return Task(task);
}

void Scheduler::Stop(const Component& owner, TaskKind kind) {
    for (const auto& task : _tasks)
        if (task->owner.Get() == &owner && task->kind == kind) task->stopped = true;
}

void Scheduler::ResumeTimed() {
    ResumeIf([](const TaskState& task) {
        // A wait of 0 seconds is already due when it is parked; this check holds it until a later
        // frame.
        if (task.parkedInFrame == Time::Frame()) return false;
        switch (task.wait.kind) {
            case Wait::Kind::GameTime: return Time::Now() >= task.dueAt;
            case Wait::Kind::RealTime: return Time::RealNow() >= task.dueAt;
            case Wait::Kind::Condition: return task.wait.condition();
            default: return false;
        }
    });
}

void Scheduler::Resume(Wait::Kind waitingFor) {
    // The frame is not compared here, so a task parked earlier in this frame can go on in the same
    // one.
    ResumeIf([waitingFor](const TaskState& task) { return task.wait.kind == waitingFor; });
}

void Scheduler::ResumeIf(const std::function<bool(const TaskState&)>& isDue) {
    // A resumed routine may start others, which grows the list. The count taken beforehand leaves
    // those for the next pass, and indexing survives a reallocation; the task itself stays put, as
    // the list holds only pointers to it.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        TaskState& task = *_tasks[i];
        if (!task.IsAlive()) continue;
        const bool succeeded = task.owner->Guard([&] {
            if (isDue(task)) Advance(task);
        });
        if (!succeeded) task.stopped = true;
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsAlive(); });
}

void Scheduler::Advance(TaskState& task) {
    task.waiting.resume();
    if (!task.routine._handle.done()) return;
    task.stopped = true;
    // The routine's outcome is collected under the owner's Guard, with the task already marked as
    // stopped.
    task.owner->Guard([&] { task.routine.await_resume(); });
}

}  // namespace Velmora::Engine
