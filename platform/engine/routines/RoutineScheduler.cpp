/*
 * Keeps a list of started routines and resumes those whose wait has ended. A new routine is
 * launched into the list and run at once; its awaiters call back into Suspend, StartNested or
 * WaitFor to record what it waits for. The frame phase methods then go through the list with
 * ResumeDue, where IsDue decides from the clock, the step count or a condition. Ending passes
 * through Finish, which destroys the coroutine and wakes its waiters. Finished entries stay listed
 * until Compact removes them.
 */
#include "platform/engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace Engine {

namespace {

enum Phase { kOutside = 0, kFixedStep = 1, kFrame = 2, kEndOfFrame = 3 };

// Scaled and real times are sums of float frame steps: allow for their rounding.
constexpr double kTimeTolerance = 1e-6;

// Whether a wait of that kind can end in the phase.
bool WaitsIn(RoutineWaitKind kind, int phase) {
    switch (kind) {
    case RoutineWaitKind::FixedStep:
        return phase == kFixedStep;
    case RoutineWaitKind::EndOfFrame:
        return phase == kEndOfFrame;
    case RoutineWaitKind::None:
    // A routine waiting for another is woken by that one's Finish, not by a phase.
    case RoutineWaitKind::Routine:
        return false;
    default:
        return phase == kFrame;
    }
}

} // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    SceneObject* object = host.sceneObject();
    if (!host.alive() || object == nullptr || object->isBeingDestroyed() || !object->activeInHierarchy()) {
        Log::Error(Log::Format("Routine couldn't be started because the scene object '{0}' is inactive!",
                               object != nullptr ? object->name() : std::string()));
        return {};
    }
    std::shared_ptr<RoutineEntry> entry = Launch(host, routine);
    // Runs before the handle is returned, so a routine without waits has already ended when the
    // caller gets its handle.
    Resume(entry);
    return RoutineHandle(entry);
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Launch(Behaviour& host, Routine& routine) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->scheduler = this;
    // The entry owns the coroutine from here on and Finish destroys it; the caller's Routine is
    // left empty.
    entry->handle = routine.Release();
    entry->handle.promise().entry = entry.get();
    entry->host = Ref<Behaviour>(&host);
    entry->hostKey = &host;
    _entries.push_back(entry);
    return entry;
}

RoutineHandle RoutineScheduler::StartNested(RoutineEntry& parent, Routine& nested) {
    Behaviour* host = parent.host.get();
    if (host == nullptr || !nested.valid()) {
        return {};
    }
    std::shared_ptr<RoutineEntry> child = Launch(*host, nested);
    Resume(child);
    // The child has already run up to its first wait. If it is still going, the two are linked:
    // the parent owns the child and the child refers back weakly, which avoids a cycle that would
    // keep both entries alive.
    if (!child->finished) {
        parent.nested = child;
        parent.wait = RoutineWait{RoutineWaitKind::Routine, 0.0, {}, nullptr};
        child->waiters.push_back(Find(parent));
    }
    return RoutineHandle(child);
}

void RoutineScheduler::WaitFor(RoutineEntry& waiter, const RoutineHandle& target) {
    std::shared_ptr<RoutineEntry> awaited = target._entry.lock();
    waiter.wait = RoutineWait{RoutineWaitKind::Routine, 0.0, {}, nullptr};
    if (awaited == nullptr || awaited->finished) {
        Suspend(waiter, RoutineWait{RoutineWaitKind::Frame, 0.0, {}, nullptr});
        return;
    }
    awaited->waiters.push_back(Find(waiter));
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Find(const RoutineEntry& entry) const {
    for (const auto& candidate : _entries) {
        if (candidate.get() == &entry) {
            return candidate;
        }
    }
    return nullptr;
}

void RoutineScheduler::Suspend(RoutineEntry& entry, RoutineWait wait) {
    const Clock& clock = _world.clock();
    entry.wait = std::move(wait);
    entry.waitFrame = clock.frameCount;
    // IsDue wants a higher step count than this: a wait begun at step 4 ends at step 5, even if it
    // began while the routines of step 4 were being resumed.
    entry.waitStep = _fixedSteps;
    if (entry.wait.kind == RoutineWaitKind::Seconds) {
        entry.wait.until += clock.time;
    } else if (entry.wait.kind == RoutineWaitKind::RealSeconds) {
        entry.wait.until += clock.realtimeSinceStartup;
    } else if (entry.wait.kind == RoutineWaitKind::EndOfFrame && _phase == kEndOfFrame) {
        // If the end-of-frame pass of frame 10 is already under way, 11 is stored and the wait
        // ends with frame 11. Begun earlier in frame 10, it ends with frame 10.
        entry.waitFrame += 1;
    }
}

// Takes the pointer by value to keep the entry alive while its body runs. A routine that is
// already running is left alone, since resuming a coroutine that isn't suspended is undefined.
void RoutineScheduler::Resume(std::shared_ptr<RoutineEntry> entry) {
    if (entry->finished || entry->running || !entry->handle) {
        return;
    }
    entry->wait = RoutineWait{};
    entry->running = true;
    entry->handle.resume();
    entry->running = false;
    if (entry->handle.done() || entry->stopRequested) {
        Finish(entry, !entry->stopRequested);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& entry, bool resumeWaitersNow) {
    if (entry->finished) {
        return;
    }
    // Set first, so that destructors run by destroy() can't get past the check above for this
    // entry, and so that the nested routine's own Finish skips this one as a waiter.
    entry->finished = true;
    if (std::shared_ptr<RoutineEntry> nested = std::move(entry->nested)) {
        RequestStop(nested);
    }
    if (auto handle = std::exchange(entry->handle, {})) {
        handle.destroy();
    }
    std::vector<std::weak_ptr<RoutineEntry>> waiters;
    waiters.swap(entry->waiters);
    for (const auto& weak : waiters) {
        std::shared_ptr<RoutineEntry> waiter = weak.lock();
        if (waiter == nullptr || waiter->finished || waiter->wait.kind != RoutineWaitKind::Routine) {
            continue;
        }
        if (waiter->nested == entry) {
            waiter->nested.reset();
        }
        // A child that returns in frame 12 lets its parent go on within the same call; one stopped
        // in frame 12 lets it go on in frame 13.
        if (resumeWaitersNow) {
            Resume(waiter);
        } else {
            // Stopped routines let their waiters go on in the next frame.
            Suspend(*waiter, RoutineWait{RoutineWaitKind::Frame, 0.0, {}, nullptr});
        }
    }
}

void RoutineScheduler::RequestStop(const std::shared_ptr<RoutineEntry>& entry) {
    if (entry->finished) {
        return;
    }
    entry->stopRequested = true;
    // Destroying a coroutine that isn't suspended is undefined, so a routine that stops itself
    // just gets the flag, and Resume finishes it when control comes back.
    if (entry->running) {
        // It ends at its next wait.
        if (entry->nested != nullptr) {
            RequestStop(entry->nested);
        }
        return;
    }
    Finish(entry, false);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (std::shared_ptr<RoutineEntry> entry = handle._entry.lock()) {
        RequestStop(entry);
    }
}

void RoutineScheduler::StopAllOf(const Behaviour& host) {
    // Works on a copy, since destroying a coroutine runs the destructors of its locals, which may
    // change the list.
    std::vector<std::shared_ptr<RoutineEntry>> snapshot = _entries;
    for (const auto& entry : snapshot) {
        if (entry->hostKey == &host) {
            RequestStop(entry);
        }
    }
}

void RoutineScheduler::StopAll() {
    std::vector<std::shared_ptr<RoutineEntry>> snapshot = _entries;
    for (const auto& entry : snapshot) {
        RequestStop(entry);
    }
    Compact();
}

// Suspended routines count too. The filter is needed because finished ones can still be listed.
std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->finished; }));
}

bool RoutineScheduler::IsDue(RoutineEntry& entry, int phase) {
    const Clock& clock = _world.clock();
    // Keeps a wait from ending in the frame it began in, so WaitForSeconds{0} still costs a frame.
    // Tested ahead of the conditions below, it also keeps them from being called too early.
    bool nextFrame = clock.frameCount > entry.waitFrame;
    switch (entry.wait.kind) {
    case RoutineWaitKind::FixedStep:
        return phase == kFixedStep && _fixedSteps > entry.waitStep;
    case RoutineWaitKind::EndOfFrame:
        return phase == kEndOfFrame && clock.frameCount >= entry.waitFrame;
    case RoutineWaitKind::Frame:
        return phase == kFrame && nextFrame;
    case RoutineWaitKind::Seconds:
        // WaitForSeconds{0.5f} begun at time 2.0 has its deadline at 2.5 and is due from 2.499999
        // on.
        return phase == kFrame && nextFrame && clock.time + kTimeTolerance >= entry.wait.until;
    case RoutineWaitKind::RealSeconds:
        return phase == kFrame && nextFrame &&
               clock.realtimeSinceStartup + kTimeTolerance >= entry.wait.until;
    case RoutineWaitKind::Until:
        return phase == kFrame && nextFrame && entry.wait.condition();
    case RoutineWaitKind::While:
        return phase == kFrame && nextFrame && !entry.wait.condition();
    case RoutineWaitKind::Custom:
        return phase == kFrame && nextFrame && !entry.wait.custom->keepWaiting();
    case RoutineWaitKind::None:
    case RoutineWaitKind::Routine:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue(int phase) {
    _phase = phase;
    // By index over the routines present now: routines started meanwhile are appended (and wait for
    // their own first resume), none is removed before Compact.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.finished || entry.running || !WaitsIn(entry.wait.kind, phase)) {
            continue;
        }
        if (entry.host == nullptr) {
            // Its host is gone: the routine ends without running again.
            RequestStop(_entries[i]);
            continue;
        }
        bool due = false;
        try {
            due = IsDue(entry, phase);
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Unhandled exception in a routine's wait condition: {0}", error.what()));
            RequestStop(_entries[i]);
            continue;
        }
        if (due) {
            Resume(_entries[i]);
        }
    }
    _phase = kOutside;
    Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // Counted before the pass, so that waits begun before this step hold a lower waitStep and are
    // due now.
    ++_fixedSteps;
    ResumeDue(kFixedStep);
}

void RoutineScheduler::ResumeFrame() {
    ResumeDue(kFrame);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeDue(kEndOfFrame);
}

void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const auto& entry) { return entry->finished; });
}

} // namespace Engine
