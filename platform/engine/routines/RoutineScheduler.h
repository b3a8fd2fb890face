#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

namespace Engine {

class Behaviour;
class RoutineScheduler;
class World;

// One started routine: its coroutine, its host and what it waits for.
struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<Routine::promise_type> handle;
    Ref<Behaviour> host;
    const Behaviour* hostKey = nullptr;
    RoutineWait wait;
    int waitFrame = 0;
    long long waitStep = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    std::shared_ptr<RoutineEntry> nested;
    std::vector<std::weak_ptr<RoutineEntry>> waiters;
};

// Runs the routines of one world; the world drives it at the phases of its frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world)
        : _world(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts the routine on the host (which must be active and enabled in an active object; otherwise
    // the routine is dropped with an error) and runs it up to its first wait.
    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Behaviour& host);
    void StopAll();
    std::size_t runningCount() const;

    // Frame phases.
    void ResumeAfterFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Used by the routine awaiters.
    void Suspend(RoutineEntry& entry, RoutineWait wait);
    RoutineHandle StartNested(RoutineEntry& parent, Routine& nested);
    void WaitFor(RoutineEntry& waiter, const RoutineHandle& target);

private:
    std::shared_ptr<RoutineEntry> Launch(Behaviour& host, Routine& routine);
    void Resume(std::shared_ptr<RoutineEntry> entry);
    void Finish(const std::shared_ptr<RoutineEntry>& entry, bool resumeWaitersNow);
    void RequestStop(const std::shared_ptr<RoutineEntry>& entry);
    bool IsDue(RoutineEntry& entry, int phase);
    void ResumeDue(int phase);
    void Compact();
    std::shared_ptr<RoutineEntry> Find(const RoutineEntry& entry) const;

    World& _world;
    int _phase = 0;
    long long _fixedSteps = 0;
    std::vector<std::shared_ptr<RoutineEntry>> _entries;
};

} // namespace Engine
