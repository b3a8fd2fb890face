#include "platform/tween/Tweens.h"

#include "platform/engine/core/LiveWorlds.h"
#include "platform/engine/core/World.h"

namespace Tween {

namespace {

// The runners the live worlds have made, one at a time (a kill's callbacks may end worlds meanwhile),
// until the visit asks to stop.
template <typename Visit>
void ForEachWorldsRunner(Visit visit) {
    const std::vector<Engine::World*>& worlds = Engine::LiveWorlds();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (Runner* runner = worlds[i]->FindService<Runner>()) {
            if (!visit(*runner)) {
                return;
            }
        }
    }
}

} // namespace

int KillInEveryWorld(const Id& id, bool complete) {
    int killed = 0;
    ForEachWorldsRunner([&](Runner& runner) {
        killed += runner.Kill(id, complete);
        return true;
    });
    return killed;
}

int KillTargetInEveryWorld(const void* target, bool complete) {
    int killed = 0;
    ForEachWorldsRunner([&](Runner& runner) {
        killed += runner.KillTarget(target, complete);
        return true;
    });
    return killed;
}

bool IsTweeningInAnyWorld(const Id& id) {
    bool found = false;
    ForEachWorldsRunner([&](Runner& runner) {
        found = runner.IsTweening(id);
        return !found;
    });
    return found;
}

} // namespace Tween
