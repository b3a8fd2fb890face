/*
 * Wraps each routine in a coroutine on the shared host that awaits it and then removes its record,
 * so the lists show what is still running. Records are grouped by owner id and told apart by a
 * serial number. Delayed starts wait in a separate map until their frame has passed, then go
 * through Run like any other. The wrappers live on the host and can outlast the runner, so they
 * share a flag with it and check that before touching the runner. Dispose closes the runner to new
 * starts before it stops the old ones.
 */
#include "framework/kernel/controllers/RoutineRunner.h"

#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace OrvelCore::Game::Controllers {

namespace {

// One list with static lifetime, so routinesOf can return a reference even for an unknown id
// without adding that id to the map.
const std::vector<RoutineRunner::RoutineData>& noRoutines() {
    static const std::vector<RoutineRunner::RoutineData> empty;
    return empty;
}

std::string LabelText(const std::optional<std::string>& label) {
    return label.has_value() ? *label : std::string("null");
}

} // namespace

std::string RoutineRunner::Id::DescribeObject(const void* object) {
    char text[32];
    std::snprintf(text, sizeof text, "object %p", object);
    return text;
}

// The flag is shared with the wrappers on the host; after this they finish without calling back
// into the runner.
RoutineRunner::~RoutineRunner() {
    *_alive = false;
}

Engine::RoutineHandle RoutineRunner::Run(Engine::Routine routine) {
    // All routines started without an id share the runner's own address as id, so Stop with the
    // runner as id ends them together.
    return Run(Id(this), std::move(routine), std::nullopt, false);
}

Engine::RoutineHandle RoutineRunner::Run(const Id& id, Engine::Routine routine, bool single) {
    return Run(id, std::move(routine), std::nullopt, single);
}

Engine::RoutineHandle RoutineRunner::Run(const Id& id, Engine::Routine routine,
                                         std::optional<std::string> label, bool single) {
    if (_runnerDisposed) {
        Log::Error(Log::Format("RoutineRunner: routine {0} of {1} not started: the runner's scene has ended",
                               LabelText(label), id.text()));
        return {};
    }
    if (single) {
        // An id whose list is empty counts as free: finished routines leave the key behind, so the
        // presence of the key alone proves nothing.
        const auto found = _activeRoutines.find(id);
        if (found != _activeRoutines.end() && !found->second.empty()) {
            Log::Warning(
                Log::Format("RoutineRunner: routine {0} was declared single, but the id {1} is already "
                            "used by routine {2}",
                            LabelText(label), id.text(), LabelText(found->second.front().label)));
            Stop(id);
        }
    }
    Misc::EngineEventProvider* host = uep.get();
    if (host == nullptr) {
        Log::Error(Log::Format("RoutineRunner: routine {0} of {1} not started: the routine host is gone",
                               LabelText(label), id.text()));
        return {};
    }
    // One counter numbers both running routines and waiting starts, and no number is used twice,
    // so a late removal cannot hit a newer record.
    const std::uint64_t serial = _nextSerial++;
    // Recorded before the start: a routine that ends at once removes its own entry.
    std::vector<RoutineData>& routines = _activeRoutines[id];
    routines.push_back(RoutineData{{}, std::move(label), serial});
    const Engine::RoutineHandle handle =
        host->StartRoutine(RunAndForget(this, _alive, id, serial, std::move(routine)));
    // Fills in the handle, which exists only after the start. If routine 7 ended inside
    // StartRoutine, Forget has already removed record 7, nothing matches and no stale record
    // appears.
    std::vector<RoutineData>& current = _activeRoutines[id];
    for (RoutineData& entry : current) {
        if (entry.routine == serial) {
            entry.handle = handle;
        }
    }
    return handle;
}

// Static, with the id, flag and routine taken by value, so the coroutine owns all it needs while
// suspended. The runner pointer is used only after the flag has been checked.
Engine::Routine RoutineRunner::RunAndForget(RoutineRunner* runner, std::shared_ptr<bool> alive, Id id,
                                            std::uint64_t serial, Engine::Routine routine) {
    co_await std::move(routine);
    if (*alive) {
        runner->Forget(id, serial);
    }
}

// Erases the single record with this serial and keeps the key, so knows stays true for the id. It
// does nothing when Stop has already emptied the list.
void RoutineRunner::Forget(const Id& id, std::uint64_t serial) {
    const auto found = _activeRoutines.find(id);
    if (found != _activeRoutines.end()) {
        std::erase_if(found->second, [serial](const RoutineData& entry) { return entry.routine == serial; });
    }
}

bool RoutineRunner::HostGone() const {
    const Misc::EngineEventProvider* host = uep.get();
    return host == nullptr || host->isDestroyed();
}

void RoutineRunner::Stop(const Id& id) {
    // Waiting starts are cancelled first. Each one's record is erased before its wait is stopped,
    // and a missing record is also what tells StartNextFrame not to go on.
    for (auto it = _pendingStarts.begin(); it != _pendingStarts.end();) {
        if (it->second.id == id) {
            const Engine::RoutineHandle wait = it->second.wait;
            it = _pendingStarts.erase(it);
            // Without a current world there is no scheduler to ask; removing the record is then
            // all that is done.
            if (Engine::World* world = Engine::World::currentOrNull()) {
                world->routines().Stop(wait);
            }
        } else {
            ++it;
        }
    }
    const auto found = _activeRoutines.find(id);
    if (found == _activeRoutines.end()) {
        return;
    }
    // Taken out first: stopping a routine may start or stop others of the same id.
    const std::vector<RoutineData> stopping = std::exchange(found->second, {});
    // The records were moved to a local list, so a routine started under this id during the loop
    // gets a fresh record and is not stopped by it.
    Engine::World* world = Engine::World::currentOrNull();
    for (const RoutineData& entry : stopping) {
        if (world != nullptr) {
            world->routines().Stop(entry.handle);
        }
    }
}

// The single rule is applied when Run is called a frame later, not at the request. Two single
// starts requested in the same frame both wait; whichever runs second then stops the first if it
// is still recorded.
std::function<Engine::RoutineHandle()> RoutineRunner::RunNextFrame(const Id& id, Engine::Routine routine,
                                                                   std::optional<std::string> label,
                                                                   bool single) {
    // Shared by the getter and the waiting coroutine, so the getter stays valid after the runner
    // is gone and simply gives the empty handle if nothing was started.
    auto result = std::make_shared<Engine::RoutineHandle>();
    std::function<Engine::RoutineHandle()> getter = [result] { return *result; };
    if (_runnerDisposed) {
        Log::Error(Log::Format("RoutineRunner: routine {0} of {1} not started: the runner's scene has ended",
                               LabelText(label), id.text()));
        return getter;
    }
    Misc::EngineEventProvider* host = uep.get();
    if (host == nullptr) {
        Log::Error(Log::Format("RoutineRunner: routine {0} of {1} not started: the routine host is gone",
                               LabelText(label), id.text()));
        return getter;
    }
    const std::uint64_t pendingSerial = _nextSerial++;
    // Recorded with an empty wait handle before the host starts the coroutine, because
    // StartNextFrame takes a missing record for a cancelled start.
    _pendingStarts.emplace(pendingSerial, PendingStart{id, {}, result});
    const Engine::RoutineHandle wait = host->StartRoutine(StartNextFrame(
        this, _alive, pendingSerial, id, std::move(routine), std::move(label), single, result));
    // Looked up again rather than kept from the insertion, as the record may have been removed
    // while the coroutine was being started.
    const auto pending = _pendingStarts.find(pendingSerial);
    if (pending != _pendingStarts.end()) {
        pending->second.wait = wait;
    }
    return getter;
}

Engine::Routine RoutineRunner::StartNextFrame(RoutineRunner* runner, std::shared_ptr<bool> alive,
                                              std::uint64_t pendingSerial, Id id, Engine::Routine routine,
                                              std::optional<std::string> label, bool single,
                                              std::shared_ptr<Engine::RoutineHandle> result) {
    co_await Engine::NextFrame{};
    // The flag comes first, because the map belongs to the runner and may no longer exist. The
    // erase both claims the start and tests it: 1 means it was still waiting, 0 that Stop or
    // Dispose cancelled it.
    if (!*alive || runner->_pendingStarts.erase(pendingSerial) == 0) {
        co_return;
    }
    *result = runner->Run(id, std::move(routine), std::move(label), single);
}

void RoutineRunner::Dispose() {
    // With the host gone its routines are not stopped one by one; the runner only closes itself
    // and forgets the waiting starts.
    if (HostGone()) {
        _runnerDisposed = true;
        _pendingStarts.clear();
        return;
    }
    // Set before anything is stopped, so a Run or RunNextFrame called while routines are being
    // stopped is refused instead of outliving the scene.
    _runnerDisposed = true;
    Engine::World* world = Engine::World::currentOrNull();
    // Emptying the map first cancels every waiting start, even if its coroutine should still
    // resume: it finds no record and ends.
    const std::map<std::uint64_t, PendingStart> pending = std::exchange(_pendingStarts, {});
    if (world == nullptr) {
        return;
    }
    for (const auto& [serial, start] : pending) {
        world->routines().Stop(start.wait);
    }
    // Copied: stopping a routine may change the lists.
    const std::map<Id, std::vector<RoutineData>> recorded = _activeRoutines;
    for (const auto& [id, routines] : recorded) {
        for (const RoutineData& entry : routines) {
            world->routines().Stop(entry.handle);
        }
    }
}

// The reference points at the live list for a known id, so its contents change with later Run and
// Stop calls; copy it before starting or stopping routines while iterating.
const std::vector<RoutineRunner::RoutineData>& RoutineRunner::routinesOf(const Id& id) const {
    const auto found = _activeRoutines.find(id);
    return found != _activeRoutines.end() ? found->second : noRoutines();
}

} // namespace OrvelCore::Game::Controllers
