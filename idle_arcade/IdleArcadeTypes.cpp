#include "idle_arcade/IdleArcadeTypes.h"

#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/CharacterView.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/navigation/NavigationTypes.h"
#include "idle_arcade/walkers/WalkerControllerTypes.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::IdleArcade {

namespace {

void RegisterOnce() {
    RegisterNavigationTypes();
    Walkers::RegisterWalkerControllerTypes();
    using namespace Characters;
    Engine::Register<CharacterView, InteractorCharacterView, MainCharacterView, CharacterModule,
                     InteractorCharacterModule, MainCharacterModule, InteractorCharacterSensorModule,
                     SurroundInteractorCharacterSensorModule>();
}

} // namespace

void RegisterIdleArcadeTypes() {
    static const bool registered = (RegisterOnce(), true);
    (void)registered;
}

} // namespace OrvelSDK::Modules::IdleArcade
