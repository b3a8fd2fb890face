/*
 * Moves a chain of followers one step per call, walking the list from front to back. Each follower
 * closes in on the one ahead, which has already moved in this step, and then becomes the target of
 * the next.
 */
#include "idle_arcade/follow/SnakeRunFollowController.h"

#include "idle_arcade/follow/RunFollower.h"
#include "idle_arcade/settings/SnakeRunFollowSettings.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

#include <cmath>

namespace OrvelSDK::Modules::IdleArcade::Follow {

void SnakeRunFollowController::UpdateInternal(float dt) {
    const ModuleSettings::SnakeRunFollowSettings* settings = ModuleSettings::SnakeRunFollowSettings::def();
    // Without settings the speed is 0, so the followers stay where they are.
    const float distance = settings != nullptr ? settings->distance : 0.0f;
    const float speed = settings != nullptr ? settings->speed : 0.0f;
    Engine::Transform* target = followee.get();
    for (const Engine::Ref<RunFollower>& entry : _followers) {
        RunFollower* follower = entry.get();
        // The target is left as it was, so the next follower closes in on the last one present.
        if (follower == nullptr) {
            continue;
        }
        Engine::Transform* own = follower->transform();
        if (target != nullptr) {
            const Engine::Vector3 position = own->position();
            const Engine::Vector3 targetPosition = target->position();
            const float d = Engine::Distance(position, targetPosition);
            // With distance 2, speed 3 and dt 0.02, d = 4 gives f = 0.25 and c = 0.015, a move of
            // 0.06, which is speed times dt; d = 1 gives f = 0.5 and c = 0.03, a move of 0.03.
            const float f = d < distance ? d / distance : 1.0f / d;
            const float c = f * speed * dt;
            // At the target (d = 0) the factor is 0 or not finite: nothing to close.
            if (d > 0.0f && std::isfinite(c)) {
                own->SetPosition(Engine::Lerp(position, targetPosition, c));
                own->SetRotation(Engine::Quaternion::Lerp(own->rotation(), target->rotation(), c));
            }
        }
        // This also runs without a followee: the first follower then stays put and the rest still
        // line up behind it.
        target = own;
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Follow
