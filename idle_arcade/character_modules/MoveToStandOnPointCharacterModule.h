#pragma once

#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// Tweens the character onto a standing point while it turns (the turn with the tween library's
// default ease). Each returns the move tween; without a character it returns an empty one.
class MoveToStandOnPointCharacterModule : public CharacterModule {
public:
    static void Describe(Engine::ClassInfo<MoveToStandOnPointCharacterModule, CharacterModule>& c) {
        c.Name("MoveToStandOnPointCharacterModule");
    }

    // Turns toward lookAt at height 0.
    Tween::Tweener MoveAndLookAtPosition(const Engine::Vector3& point, const Engine::Vector3& lookAt,
                                         float duration, Tween::Ease ease);
    // Turns to look along the direction.
    Tween::Tweener MoveAndLookInDirection(const Engine::Vector3& point, const Engine::Vector3& direction,
                                          float duration, Tween::Ease ease);
    // Onto the point's position, looking along its forward.
    Tween::Tweener MoveAndLookInItsDirection(const Engine::Transform& point, float duration,
                                             Tween::Ease ease);
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
