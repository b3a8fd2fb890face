/*
 * Registers the module's walker types in one call, each with the fields its own Describe lists; a
 * type added to the module needs adding to this list too.
 */
#include "idle_arcade/walkers/WalkerControllerTypes.h"

#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "idle_arcade/walkers/VisitorCharacterSimpleWalkerController.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

void RegisterWalkerControllerTypes() {
    Engine::Register<MainCharacterSimpleWalkerController, VisitorCharacterSimpleWalkerController,
                     ScreenJoystickCharacterInput>();
}

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
