/*
 * Gives the touchable items their default behaviour and lets one kind be wired from outside. The
 * base item accepts each interactor and ignores stop, enter and exit, so a subclass must supply
 * only Interact. TheInteractItem passes the check to a stored function and the work to two
 * signals, which its accessors create when first asked for.
 */
#include "idle_arcade/interaction/InteractItem.h"

#include "idle_arcade/animation/AnimationItem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/physics/Collider.h"

namespace OrvelSDK::Modules::IdleArcade::Interaction {

void InteractSpot::Describe(Engine::ClassInfo<InteractSpot, OrvelCore::Game::Core::CoreBehaviour>& c) {
    c.Name("InteractSpot")
        .Field("_collider", &InteractSpot::_collider)
        .Field("_visual", &InteractSpot::_visual)
        .Field("_spot", &InteractSpot::_spot)
        .Field("_attractAnimation", &InteractSpot::_attractAnimation);
}

void InteractSpot::PlayAttract() {
    if (Animation::AnimationItem* animation = _attractAnimation.get()) {
        animation->Play();
    }
}

void InteractSpot::StopAttract() {
    if (Animation::AnimationItem* animation = _attractAnimation.get()) {
        animation->Stop();
    }
}

// Registers the fields only and sets no class name: the type is abstract, and a concrete type such
// as TheInteractItem names itself.
void InteractItem::Describe(Engine::ClassInfo<InteractItem, OrvelCore::Game::Core::CoreBehaviour>& c) {
    c.Field("_popUpPoint", &InteractItem::_popUpPoint)
        .Field("_popUpIcon", &InteractItem::_popUpIcon)
        .Field("_interactTimeout", &InteractItem::_interactTimeout)
        .Field("_instant", &InteractItem::_instant)
        .Field("_continued", &InteractItem::_continued)
        .Field("_repeatable", &InteractItem::_repeatable)
        .Field("_useSpots", &InteractItem::_useSpots)
        .Field("_spots", &InteractItem::_spots)
        .Field("attractSpot", &InteractItem::attractSpot);
}

Engine::Sprite* InteractItem::popUpIcon() const {
    return _popUpIcon.get();
}

bool InteractItem::CanInteract(Characters::InteractorCharacterModel&) {
    return true;
}

void InteractItem::StopInteraction(Characters::InteractorCharacterModel&) {}
void InteractItem::OnEnter(Characters::InteractorCharacterModel&) {}
void InteractItem::OnExit(Characters::InteractorCharacterModel&) {}

TheInteractItem::InteractorSignal& TheInteractItem::onInteract() {
    // Created by whichever comes first, a listener subscribing or Interact dispatching, so neither
    // side has to test the pointer. Later calls return the same signal.
    if (_onInteract == nullptr) {
        _onInteract = std::make_unique<InteractorSignal>();
    }
    return *_onInteract;
}

TheInteractItem::InteractorSignal& TheInteractItem::onStopInteraction() {
    if (_onStopInteraction == nullptr) {
        _onStopInteraction = std::make_unique<InteractorSignal>();
    }
    return *_onStopInteraction;
}

bool TheInteractItem::CanInteract(Characters::InteractorCharacterModel& interactor) {
    // The null test comes first because calling an empty std::function throws.
    return canInteractChecker == nullptr || canInteractChecker(interactor);
}

void TheInteractItem::Interact(Characters::InteractorCharacterModel& interactor) {
    // Goes through the accessor, not the field: with no listener so far the field is still null.
    onInteract().Dispatch(&interactor);
}

void TheInteractItem::StopInteraction(Characters::InteractorCharacterModel& interactor) {
    onStopInteraction().Dispatch(&interactor);
}

} // namespace OrvelSDK::Modules::IdleArcade::Interaction
