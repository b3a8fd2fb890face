/*
 * Finds the view a module belongs to by searching up the hierarchy on demand, and keeps it in a
 * reference that reads as null once the view is destroyed.
 */
#include "idle_arcade/characters/CharacterModule.h"

#include "idle_arcade/characters/CharacterView.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/physics/SphereCollider.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

CharacterView* CharacterModule::character() {
    if (!_characterFound) {
        _character = GetComponentInParent<CharacterView>(true);
        // Only a hit sets the flag, so a module asked before it sits under a view searches again
        // next time. After a hit the search is not repeated: if that view is destroyed, the answer
        // stays null.
        _characterFound = _character.get() != nullptr;
    }
    return _character.get();
}

InteractorCharacterView* InteractorCharacterModule::interactorCharacter() {
    // With no such view above the module, every call walks the hierarchy again.
    if (_interactorCharacter.get() == nullptr) {
        _interactorCharacter = GetComponentInParent<InteractorCharacterView>(true);
    }
    return _interactorCharacter.get();
}

MainCharacterView* MainCharacterModule::mainCharacter() {
    if (_mainCharacter.get() == nullptr) {
        _mainCharacter = GetComponentInParent<MainCharacterView>(true);
    }
    return _mainCharacter.get();
}

void SurroundInteractorCharacterSensorModule::Describe(
    Engine::ClassInfo<SurroundInteractorCharacterSensorModule, InteractorCharacterSensorModule>& c) {
    c.Name("SurroundInteractorCharacterSensorModule")
        .Field("_sensor", &SurroundInteractorCharacterSensorModule::_sensor);
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
