/*
 * Runs two tweens side by side on the view's transform, one for the turn and one for the move,
 * both over the same duration. The caller gets the handle of the move only, and the given ease is
 * set on that one alone. The variant that takes a transform reduces it to a position and a forward
 * vector and goes through the direction variant.
 */
#include "idle_arcade/character_modules/MoveToStandOnPointCharacterModule.h"

#include "idle_arcade/characters/CharacterView.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

Tween::Tweener MoveToStandOnPointCharacterModule::MoveAndLookAtPosition(const Engine::Vector3& point,
                                                                        const Engine::Vector3& lookAt,
                                                                        float duration, Tween::Ease ease) {
    CharacterView* view = character();
    if (view == nullptr) {
        return {};
    }
    Engine::Transform& body = *view->transform();
    // The target's own height is dropped: a lookAt of (2, 7, 4) turns the body toward (2, 0, 4).
    Tween::LookAt(body, Engine::Vector3(lookAt.x, 0.0f, lookAt.z), duration);
    Tween::Tweener move = Tween::Move(body, point, duration);
    move.SetEase(ease);
    return move;
}

Tween::Tweener MoveToStandOnPointCharacterModule::MoveAndLookInDirection(const Engine::Vector3& point,
                                                                         const Engine::Vector3& direction,
                                                                         float duration, Tween::Ease ease) {
    CharacterView* view = character();
    if (view == nullptr) {
        return {};
    }
    Engine::Transform& body = *view->transform();
    Engine::Quaternion rotation = Engine::Quaternion::LookRotation(direction);
    // LookRotation gives a world rotation but the tween below drives the local one, so the
    // parent's rotation is taken out first. Under a parent turned 90 degrees about y, a world
    // heading of 120 becomes a local 30. Without a parent the two are the same.
    if (const Engine::Transform* parent = body.parent()) {
        rotation = Engine::Quaternion::Inverse(parent->rotation()) * rotation;
    }
    Tween::RotateLocal(body, rotation.eulerAngles(), duration);
    Tween::Tweener move = Tween::Move(body, point, duration);
    move.SetEase(ease);
    return move;
}

Tween::Tweener MoveToStandOnPointCharacterModule::MoveAndLookInItsDirection(const Engine::Transform& point,
                                                                            float duration,
                                                                            Tween::Ease ease) {
    // Position and forward are in world space, so the point need not share a parent with the
    // character.
    return MoveAndLookInDirection(point.position(), point.forward(), duration, ease);
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
