/*
 * Puts the player's walking parts into the container. The mover, the walker and the joystick input
 * are components set on the installer's fields and are bound as the instances they are; the input,
 * locomotion ratio and speed controllers are bound by class with the default binding. The three
 * fields are required, and an empty one stops the installation.
 */
#include "idle_arcade/installers/MainCharacterWalkerInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "idle_arcade/main_character/JoystickCharacterInputController.h"
#include "idle_arcade/main_character/MainCharacterLocomotionRatioController.h"
#include "idle_arcade/main_character/MainCharacterWalkerSpeedController.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/walker/GroundMover.h"

#include <stdexcept>
#include <string>

namespace OrvelSDK::Modules::IdleArcade::Installers {

namespace {

// Turns a required field into a reference, or throws an error that names the object and the field.
// For an object called Hero with an empty _mover the text reads: The walker installer on "Hero"
// has no _mover.
template <typename T>
T& Authored(const Engine::Ref<T>& field, const char* fieldName, const std::string& objectName) {
    T* value = field.get();
    if (value == nullptr) {
        throw std::logic_error("The walker installer on \"" + objectName + "\" has no " + fieldName);
    }
    return *value;
}

} // namespace

void MainCharacterWalkerInstaller::Describe(
    Engine::ClassInfo<MainCharacterWalkerInstaller, Engine::Behaviour>& c) {
    // The same names are repeated as text in InstallBindings for the error messages, so a renamed
    // field has to change in both places.
    c.Name("MainCharacterWalkerInstaller")
        .Field("_mover", &MainCharacterWalkerInstaller::_mover)
        .Field("_simpleWalkerController", &MainCharacterWalkerInstaller::_simpleWalkerController)
        .Field("_screenJoystickCharacterInput", &MainCharacterWalkerInstaller::_screenJoystickCharacterInput);
}

void MainCharacterWalkerInstaller::InstallBindings(Di::Container& container) {
    using OrvelCore::Tools::Extensions::ContainerExtensions;
    // All three fields are checked before the first binding, so an empty one leaves the container
    // without a half-made set.
    Walker::GroundMover& mover = Authored(_mover, "_mover", name());
    Walkers::MainCharacterSimpleWalkerController& walker =
        Authored(_simpleWalkerController, "_simpleWalkerController", name());
    Walkers::ScreenJoystickCharacterInput& input =
        Authored(_screenJoystickCharacterInput, "_screenJoystickCharacterInput", name());
    // Bound as existing instances, so whoever asks for these classes gets the very components set
    // on this object.
    container.Bind<Walker::GroundMover>().FromInstance(&mover);
    container.Bind<Walkers::MainCharacterSimpleWalkerController>().FromInstance(&walker);
    container.Bind<Walkers::ScreenJoystickCharacterInput>().FromInstance(&input);
    ContainerExtensions::BindDefault<Characters::JoystickCharacterInputController>(container);
    ContainerExtensions::BindDefault<Characters::MainCharacterLocomotionRatioController>(container);
    ContainerExtensions::BindDefault<Characters::MainCharacterWalkerSpeedController>(container);
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
