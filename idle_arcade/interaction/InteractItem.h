#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "foundation/signals/TheSignal.h"
#include "framework/kernel/config/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Physics {
class Collider;
}

namespace OrvelSDK::Modules::IdleArcade {

namespace Animation {
class AnimationItem;
}

namespace Characters {
class InteractorCharacterModel;
}

namespace Interaction {

// A place where an item can be used: its collider, what shows it, the standing point and the
// animation that draws the player to it.
class InteractSpot : public OrvelCore::Game::Core::CoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<InteractSpot, OrvelCore::Game::Core::CoreBehaviour>& c);

    Engine::Ref<Physics::Collider> _collider;
    Engine::Ref<Engine::SceneObject> _visual;
    Engine::Ref<Engine::Transform> _spot;
    Engine::Ref<Animation::AnimationItem> _attractAnimation;

    Physics::Collider* collider() const { return _collider.get(); }
    Engine::SceneObject* visual() const { return _visual.get(); }
    Engine::Transform* spot() const { return _spot.get(); }

    // Play and stop the attract animation; nothing without one.
    void PlayAttract();
    void StopAttract();
};

// What a character works by touching: the interaction controller of the character calls it. The item
// sits on the object of its colliders or on one of their parents; switched off it is never worked.
class InteractItem : public OrvelCore::Game::Core::CoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<InteractItem, OrvelCore::Game::Core::CoreBehaviour>& c);

    Engine::Ref<Engine::Transform> _popUpPoint;
    OrvelCore::Game::Configs::AssetRef<Engine::Sprite> _popUpIcon;
    // Seconds of the fill pop-up; <= 0 leaves it to the interact settings.
    float _interactTimeout = -1.0f;
    bool _instant = false;
    bool _continued = false;
    bool _repeatable = false;
    bool _useSpots = false;
    std::vector<Engine::Ref<InteractSpot>> _spots;
    Engine::Ref<InteractSpot> attractSpot;
    OrvelSignals::TheSignal<> onShowPopUp;
    OrvelSignals::TheSignal<> onHidePopUp;

    Engine::Transform* popUpPoint() const { return _popUpPoint.get(); }
    Engine::Sprite* popUpIcon() const;
    float interactTimeout() const { return _interactTimeout; }
    void SetInteractTimeout(float value) { _interactTimeout = value; }
    bool instant() const { return _instant; }
    void SetInstant(bool value) { _instant = value; }
    bool continued() const { return _continued; }
    void SetContinued(bool value) { _continued = value; }
    bool repeatable() const { return _repeatable; }
    void SetRepeatable(bool value) { _repeatable = value; }
    bool UseSpots() const { return _useSpots; }
    const std::vector<Engine::Ref<InteractSpot>>& spots() const { return _spots; }

    // A higher one wins over a lower one.
    virtual int priority() const { return _priority; }
    void SetPriority(int value) { _priority = value; }
    virtual bool CanInteract(Characters::InteractorCharacterModel& interactor);
    virtual void Interact(Characters::InteractorCharacterModel& interactor) = 0;
    virtual void StopInteraction(Characters::InteractorCharacterModel& interactor);
    virtual void OnEnter(Characters::InteractorCharacterModel& interactor);
    virtual void OnExit(Characters::InteractorCharacterModel& interactor);

protected:
    InteractItem() = default;

private:
    int _priority = 1;
};

// An item wired from outside: its check and its two signals stand for the overrides.
class TheInteractItem : public InteractItem {
public:
    using Checker = std::function<bool(Characters::InteractorCharacterModel&)>;
    using InteractorSignal = OrvelSignals::TheSignal<Characters::InteractorCharacterModel*>;

    static void Describe(Engine::ClassInfo<TheInteractItem, InteractItem>& c) { c.Name("TheInteractItem"); }

    // Always true until set.
    Checker canInteractChecker;

    // Made on first use.
    InteractorSignal& onInteract();
    InteractorSignal& onStopInteraction();

    bool CanInteract(Characters::InteractorCharacterModel& interactor) override;
    void Interact(Characters::InteractorCharacterModel& interactor) override;
    void StopInteraction(Characters::InteractorCharacterModel& interactor) override;

private:
    std::unique_ptr<InteractorSignal> _onInteract;
    std::unique_ptr<InteractorSignal> _onStopInteraction;
};

// Marks a collider that never stands for an item.
class InteractionIgnore : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<InteractionIgnore, Engine::Behaviour>& c) {
        c.Name("InteractionIgnore");
    }
};

// Takes the unacceptable items out of a list of candidates, in place.
class IInteractionValidator {
public:
    virtual ~IInteractionValidator() = default;
    virtual void ValidateItems(std::vector<Engine::Ref<InteractItem>>& interactionItems) = 0;
};

} // namespace Interaction
} // namespace OrvelSDK::Modules::IdleArcade
