#pragma once

#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/controllers/InSceneController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace OrvelCore::Game::Controllers {

// Starts resumable routines for objects that are not scene objects, on the run-wide routine host,
// grouped by an owner id (texts and numbers by value, objects by identity, as the permission
// auditor's blockers): an owner can stop all its routines or refuse to run two at once, and every
// routine started through the runner stops when its scene context ends.
class RoutineRunner : public InSceneController {
public:
    // An owner id: compared as the auditor's blockers are, and described for the warnings.
    class Id {
    public:
        template <typename T>
        requires std::is_constructible_v<Misc::ActionPermissionAuditor::Blocker, T> Id(T&& value)
            : _key(value)
            , _text(Describe(value)) {}

        const std::string& text() const { return _text; }
        std::weak_ordering operator<=>(const Id& other) const { return _key <=> other._key; }
        bool operator==(const Id& other) const { return _key == other._key; }

    private:
        template <typename T>
        static std::string Describe(const T& value) {
            using Plain = std::remove_cvref_t<T>;
            if constexpr (std::is_convertible_v<const T&, std::string_view>) {
                return std::string(std::string_view(value));
            } else if constexpr (std::is_arithmetic_v<Plain>) {
                return std::to_string(value);
            } else {
                return DescribeObject(static_cast<const void*>(value));
            }
        }
        static std::string DescribeObject(const void* object);

        Misc::ActionPermissionAuditor::Blocker _key;
        std::string _text;
    };

    struct RoutineData {
        Engine::RoutineHandle handle;
        std::optional<std::string> label;
        // The routine's identity: the Run call that started it.
        std::uint64_t routine = 0;
    };

    Engine::Ref<Misc::EngineEventProvider> uep;

    static void Describe(Engine::ClassInfo<RoutineRunner, InSceneController>& c) {
        c.Inject("uep", &RoutineRunner::uep);
    }

    ~RoutineRunner() override;

    // Runs the routine under the runner itself as id.
    Engine::RoutineHandle Run(Engine::Routine routine);
    // Starts the routine on the host under the id and records it until it ends. With single set and
    // routines already recorded under the id: warns, naming the new label, the id and the first
    // recorded routine's label, and stops those first. After Dispose: logs an error, starts nothing
    // and returns an empty handle.
    Engine::RoutineHandle Run(const Id& id, Engine::Routine routine, std::optional<std::string> label = {},
                              bool single = false);
    Engine::RoutineHandle Run(const Id& id, Engine::Routine routine, bool single);

    // Stops every recorded routine of the id, in start order, and every start of the id still
    // waiting for its next frame; the id stays known with an empty list.
    void Stop(const Id& id);

    // Waits one frame on the host, then runs the routine as Run does. The getter gives its handle,
    // empty until the frame has passed (and for good when the start was cancelled by Stop or
    // Dispose).
    std::function<Engine::RoutineHandle()> RunNextFrame(const Id& id, Engine::Routine routine,
                                                        std::optional<std::string> label = {},
                                                        bool single = false);

    // The scene context ends: unless the host is gone already, stops every recorded routine and
    // every waiting start. The lists are left as they are.
    void Dispose() override;

    // The recorded routines of an id (empty when the id is unknown).
    const std::vector<RoutineData>& routinesOf(const Id& id) const;
    bool knows(const Id& id) const { return _activeRoutines.contains(id); }

private:
    struct PendingStart {
        Id id;
        Engine::RoutineHandle wait;
        std::shared_ptr<Engine::RoutineHandle> result;
    };

    static Engine::Routine RunAndForget(RoutineRunner* runner, std::shared_ptr<bool> alive, Id id,
                                        std::uint64_t serial, Engine::Routine routine);
    static Engine::Routine StartNextFrame(RoutineRunner* runner, std::shared_ptr<bool> alive,
                                          std::uint64_t pendingSerial, Id id, Engine::Routine routine,
                                          std::optional<std::string> label, bool single,
                                          std::shared_ptr<Engine::RoutineHandle> result);
    void Forget(const Id& id, std::uint64_t serial);
    bool HostGone() const;

    std::map<Id, std::vector<RoutineData>> _activeRoutines;
    std::map<std::uint64_t, PendingStart> _pendingStarts;
    std::uint64_t _nextSerial = 1;
    bool _runnerDisposed = false;
    // Cleared when the runner goes: routines still on the host never reach back into it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelCore::Game::Controllers
