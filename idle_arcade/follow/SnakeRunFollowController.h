#pragma once

#include "idle_arcade/follow/RunFollowController.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Follow {

// Followers in a line, each behind the one before it (the first behind the followee): beyond the
// settings' distance a follower closes in at the settings' speed, within it it slows in proportion
// to what is left. A follower at its target, or a step that comes out not finite, moves nothing.
class SnakeRunFollowController : public RunFollowController {
public:
    static void Describe(Engine::ClassInfo<SnakeRunFollowController, RunFollowController>&) {}

protected:
    void UpdateInternal(float dt) override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Follow
