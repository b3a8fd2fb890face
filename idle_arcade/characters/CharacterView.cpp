/*
 * Fills a character's caches for its rigid body and its modules on first use, and applies its
 * idle. GetModule searches the list that modules() gathers and ends in ThrowNoModule when nothing
 * matches, so modules have to be in place before the first lookup.
 */
#include "idle_arcade/characters/CharacterView.h"

#include "foundation/animation/AnimatorParameterApplier.h"
#include "framework/kernel/settings/Settings.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Characters {

void CharacterView::Describe(Engine::ClassInfo<CharacterView, OrvelCore::Game::Levels::LevelItem>& c) {
    c.Name("CharacterView")
        .Field("_animator", &CharacterView::_animator)
        .Field("_idle", &CharacterView::_idle)
        .Field("_bodyCollider", &CharacterView::_bodyCollider);
}

Physics::Rigidbody* CharacterView::rigidbody() {
    // The flag records the attempt and not its success: an object without a rigid body is searched
    // once and gives null from then on.
    if (!_rigidbodyFetched) {
        _rigidbody = GetComponent<Physics::Rigidbody>();
        _rigidbodyFetched = true;
    }
    return _rigidbody.get();
}

const std::vector<Engine::Ref<CharacterModule>>& CharacterView::modules() {
    if (!_modulesGathered) {
        _modulesGathered = true;
        std::vector<CharacterModule*> found;
        sceneObject()->GetComponentsInChildren<CharacterModule>(true, found);
        // The raw pointers become references here, so a module destroyed later reads as null
        // instead of dangling.
        _modules.assign(found.begin(), found.end());
    }
    return _modules;
}

void CharacterView::SetIdle() {
    if (OrvelCore::Game::Misc::AnimatorParameterApplier* idle = _idle.get()) {
        idle->Apply();
    }
}

void CharacterView::Construct() {
    LevelItem::Construct();
    // The animator is optional; a character without one skips this step.
    if (Engine::Animator* animator = _animator.get()) {
        animator->SetKeepStateOnDisable(true);
    }
}

// Defined here and not in the template, so the header needs no include for the log or the
// settings.
void CharacterView::ThrowNoModule(const std::type_info& type) {
    throw std::runtime_error(
        Log::Format("Has not module of type {0}", OrvelCore::Game::GameSettings::SimpleTypeName(type)));
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
