#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace OrvelSDK::Modules::IdleArcade::Follow {

class RunFollower;

// A chain of followers behind a followee, moved every physics step while enabled; the ways of
// following derive from it.
class RunFollowController : public OrvelCore::Game::Controllers::ControllerInternal,
                            public Di::IFixedTickable {
public:
    static void
    Describe(Engine::ClassInfo<RunFollowController, OrvelCore::Game::Controllers::ControllerInternal,
                               Di::IFixedTickable>&) {}

    bool enable = false;
    Engine::Ref<Engine::Transform> followee;

    // Appends the follower when it is not listed yet.
    void AddFollower(RunFollower& follower);
    // Takes the follower out when it is listed.
    void RemoveFollower(RunFollower& follower);
    const std::vector<Engine::Ref<RunFollower>>& followers() const { return _followers; }

    // UpdateInternal with the fixed step, while enabled.
    void FixedTick() override;

protected:
    virtual void UpdateInternal(float /*dt*/) {}

    std::vector<Engine::Ref<RunFollower>> _followers;
};

} // namespace OrvelSDK::Modules::IdleArcade::Follow
