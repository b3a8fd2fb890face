/*
 * Turns the current world's Update and FixedStep phases into subscriptions. Each public function
 * passes a phase index to the dispatcher that the current world holds as a service; the
 * dispatcher's hook for that phase then calls the handlers in subscription order. The dispatcher's
 * lists own the observers while the returned handles hold only weak references, so a dropped
 * handle leaves its handler running.
 */
#include "platform/reactive/FrameStreams.h"

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/World.h"

#include <array>
#include <memory>
#include <vector>

namespace Reactive {

namespace {

// Delivers one world's frames to its frame subscriptions: a service of the world, with one hook per
// phase; the subscriptions still open end with the world.
class FrameDispatcher {
public:
    // The callbacks capture `this`, so the dispatcher must stay at one address for as long as its
    // hooks are set.
    explicit FrameDispatcher(Engine::World& world) {
        for (std::size_t phase = 0; phase < phases.size(); ++phase) {
            _hooks[phase] = world.AddHook(
                phases[phase], [this, phase] { Run(phase); }, Engine::HookOrder::FrameStreams);
        }
    }
    // The hooks go first, as their callbacks use the lists that EndAll empties.
    ~FrameDispatcher() {
        for (Engine::FrameHook& hook : _hooks) {
            hook.Reset();
        }
        EndAll();
    }
    FrameDispatcher(const FrameDispatcher&) = delete;
    FrameDispatcher& operator=(const FrameDispatcher&) = delete;

    // Without a world the subscription is disposed at once.
    static Subscription Add(std::size_t phase, std::function<void()> handler) {
        auto observer = std::make_shared<Observer>();
        Subscription subscription(observer);
        Engine::World* world = Engine::World::currentOrNull();
        // On this path nothing else owns the observer, so it is freed on return and the handle
        // reports itself disposed.
        if (!handler || world == nullptr) {
            observer->Dispose();
            return subscription;
        }
        observer->handler = std::move(handler);
        world->Service<FrameDispatcher>()._observers[phase].push_back(std::move(observer));
        return subscription;
    }

private:
    struct Observer final : SubscriptionState {
        std::function<void()> handler;
    };

    // The order is part of the contract: EveryUpdate passes index 0 and EveryFixedUpdate index 1.
    static constexpr std::array<Engine::FramePhase, 2> phases{Engine::FramePhase::Update,
                                                              Engine::FramePhase::FixedStep};

    void EndAll() {
        // Each list is swapped out first, so the member is already empty when the observers and
        // their handlers are destroyed.
        for (auto& list : _observers) {
            std::vector<std::shared_ptr<Observer>> ending;
            ending.swap(list);
            for (const auto& observer : ending) {
                observer->Dispose();
            }
        }
    }

    void Run(std::size_t phase) {
        auto& list = _observers[phase];
        ++_running[phase];
        // The count is taken before the loop, so a handler added during this run is first called
        // in the next one.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held while it runs: the handler may add subscriptions (moving the list) or dispose itself.
            const std::shared_ptr<Observer> observer = list[i];
            if (observer->active()) {
                observer->handler();
            }
        }
        --_running[phase];
        // Only the outermost run of a phase erases; a nested one would shift the entries an outer
        // loop is still indexing.
        if (_running[phase] == 0) {
            std::erase_if(list, [](const std::shared_ptr<Observer>& observer) {
                if (observer->active()) {
                    return false;
                }
                // An observer can be inactive just because its owner object died; this marks it
                // disposed as well.
                observer->Dispose();
                return true;
            });
        }
    }

    std::array<std::vector<std::shared_ptr<Observer>>, phases.size()> _observers;
    // Nesting depth of Run for each phase.
    std::array<int, phases.size()> _running{};
    std::array<Engine::FrameHook, phases.size()> _hooks;
};

} // namespace

Subscription EveryUpdate(std::function<void()> handler) {
    return FrameDispatcher::Add(0, std::move(handler));
}

Subscription EveryFixedUpdate(std::function<void()> handler) {
    return FrameDispatcher::Add(1, std::move(handler));
}

} // namespace Reactive
