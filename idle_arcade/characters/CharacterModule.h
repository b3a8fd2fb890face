#pragma once

#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace Physics {
class SphereCollider;
}

namespace OrvelSDK::Modules::IdleArcade::Characters {

class CharacterView;
class InteractorCharacterView;
class MainCharacterView;

// One ability of a character, placed under its view.
class CharacterModule : public OrvelCore::Game::Core::InjCoreBehaviourWithValidate {
public:
    static void
    Describe(Engine::ClassInfo<CharacterModule, OrvelCore::Game::Core::InjCoreBehaviourWithValidate>& c) {
        c.Name("CharacterModule");
    }

    // The view on the module's object or its parents (inactive ones included), kept once found;
    // null without one.
    CharacterView* character();

private:
    Engine::Ref<CharacterView> _character;
    bool _characterFound = false;
};

// A module of a character that interacts.
class InteractorCharacterModule : public CharacterModule {
public:
    static void Describe(Engine::ClassInfo<InteractorCharacterModule, CharacterModule>& c) {
        c.Name("InteractorCharacterModule");
    }

    // The interacting view on the object or its parents, looked up again while the kept one does not
    // exist; null without one.
    InteractorCharacterView* interactorCharacter();

private:
    Engine::Ref<InteractorCharacterView> _interactorCharacter;
};

// A module of the player's character.
class MainCharacterModule : public InteractorCharacterModule {
public:
    static void Describe(Engine::ClassInfo<MainCharacterModule, InteractorCharacterModule>& c) {
        c.Name("MainCharacterModule");
    }

    // The player's view on the object or its parents, kept the same way.
    MainCharacterView* mainCharacter();

private:
    Engine::Ref<MainCharacterView> _mainCharacter;
};

// The base of the sensors through which a character meets what it interacts with.
class InteractorCharacterSensorModule : public InteractorCharacterModule {
public:
    static void Describe(Engine::ClassInfo<InteractorCharacterSensorModule, InteractorCharacterModule>& c) {
        c.Name("InteractorCharacterSensorModule");
    }
};

// The sensor around the character: a sphere collider used as a trigger.
class SurroundInteractorCharacterSensorModule : public InteractorCharacterSensorModule {
public:
    static void
    Describe(Engine::ClassInfo<SurroundInteractorCharacterSensorModule, InteractorCharacterSensorModule>& c);

    Physics::SphereCollider* sensor() const { return _sensor.get(); }

protected:
    Engine::Ref<Physics::SphereCollider> _sensor;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
