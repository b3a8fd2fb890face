#include "framework/levels_economy/ads/RealtimeCall.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

#include <utility>

namespace OrvelCore::Game::Ads {

void RealtimeCall::Start(double seconds, std::function<void()> call) {
    const double due = Engine::Time::realtimeSinceStartup() + seconds;
    _pending = true;
    _hook = Engine::World::current().AddHook(Engine::FramePhase::Update, [this, due, call = std::move(call)] {
        if (Engine::Time::realtimeSinceStartup() < due) {
            return;
        }
        // The world keeps this hook alive while it runs; the call may start this object again.
        std::function<void()> run = call;
        _pending = false;
        _hook.Reset();
        run();
    });
}

} // namespace OrvelCore::Game::Ads
