/*
 * Keeps the followers in the order they were added and hands each fixed step to the derived
 * class's UpdateInternal while enabled.
 */
#include "idle_arcade/follow/RunFollowController.h"

#include "idle_arcade/follow/RunFollower.h"
#include "platform/engine/core/Time.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Follow {

void RunFollowController::AddFollower(RunFollower& follower) {
    if (std::find(_followers.begin(), _followers.end(), &follower) == _followers.end()) {
        _followers.emplace_back(&follower);
    }
}

// Erasing keeps the others' order, so the gap closes; a follower added again afterwards goes to
// the end.
void RunFollowController::RemoveFollower(RunFollower& follower) {
    const auto found = std::find(_followers.begin(), _followers.end(), &follower);
    if (found != _followers.end()) {
        _followers.erase(found);
    }
}

void RunFollowController::FixedTick() {
    if (enable) {
        UpdateInternal(Engine::Time::fixedDeltaTime());
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Follow
