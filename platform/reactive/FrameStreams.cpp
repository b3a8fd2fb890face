#include "platform/reactive/FrameStreams.h"

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/World.h"

#include <array>
#include <memory>
#include <vector>

namespace Reactive {

namespace {

// Delivers the current world's frames to the frame subscriptions: one hook per phase, hooked
// again when another world becomes current (the subscriptions of the world before end then).
class FrameDispatcher {
public:
    static FrameDispatcher& shared() {
        static FrameDispatcher dispatcher;
        return dispatcher;
    }

    Subscription Add(std::size_t phase, std::function<void()> handler) {
        auto observer = std::make_shared<Observer>();
        Subscription subscription(observer);
        if (!handler || !Follow(Engine::World::currentOrNull())) {
            observer->Dispose();
            return subscription;
        }
        observer->handler = std::move(handler);
        _observers[phase].push_back(std::move(observer));
        return subscription;
    }

private:
    struct Observer final : SubscriptionState {
        std::function<void()> handler;
    };

    static constexpr std::array<Engine::FramePhase, 2> phases{Engine::FramePhase::Update,
                                                              Engine::FramePhase::FixedStep};

    bool Follow(Engine::World* world) {
        if (!world) {
            return false;
        }
        if (world == _world && _hooks[0].registered()) {
            return true;
        }
        EndAll();
        _world = world;
        for (std::size_t phase = 0; phase < phases.size(); ++phase) {
            _hooks[phase] = world->AddHook(phases[phase], [this, phase] { Run(phase); });
        }
        return true;
    }

    void EndAll() {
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
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held while it runs: the handler may add subscriptions (moving the list) or dispose itself.
            const std::shared_ptr<Observer> observer = list[i];
            if (observer->active()) {
                observer->handler();
            }
        }
        --_running[phase];
        if (_running[phase] == 0) {
            std::erase_if(list, [](const std::shared_ptr<Observer>& observer) {
                if (observer->active()) {
                    return false;
                }
                observer->Dispose();
                return true;
            });
        }
    }

    std::array<std::vector<std::shared_ptr<Observer>>, phases.size()> _observers;
    std::array<int, phases.size()> _running{};
    std::array<Engine::FrameHook, phases.size()> _hooks;
    const Engine::World* _world = nullptr;
};

} // namespace

Subscription EveryUpdate(std::function<void()> handler) {
    return FrameDispatcher::shared().Add(0, std::move(handler));
}

Subscription EveryFixedUpdate(std::function<void()> handler) {
    return FrameDispatcher::shared().Add(1, std::move(handler));
}

} // namespace Reactive
