/*
 * Joystick events go two ways here: start and stop reach the character's moving module, while the
 * direction reaches the walker's input. Construct fetches the module and Dispose drops it, so the
 * module pointer also tells whether the controller is live, and each joystick handler tests it
 * first. The view and the input are tested separately, because either may be gone while the
 * controller still runs.
 */
#include "idle_arcade/main_character/JoystickCharacterInputController.h"

#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/walkers/ScreenJoystickCharacterInput.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

void JoystickCharacterInputController::Describe(
    Engine::ClassInfo<JoystickCharacterInputController, OrvelCore::Game::Controllers::ControllerInternal,
                      OrvelCore::Game::Joystick::IJoystickAgent,
                      OrvelCore::Game::Joystick::IJoystickWorldAgent>& c) {
    c.Inject("joystickCharacterInput", &JoystickCharacterInputController::joystickCharacterInput)
        .Inject("mainCharacterView", &JoystickCharacterInputController::mainCharacterView);
}

void JoystickCharacterInputController::Construct() {
    ControllerInternal::Construct();
    // The view is dereferenced without a test, so it must be set before construction.
    _movingModule = &mainCharacterView->GetModule<CharacterMovingModule>();
}

void JoystickCharacterInputController::Dispose() {
    // Cleared before the base ends, so a joystick event that comes later finds null and is
    // ignored.
    _movingModule = nullptr;
    ControllerInternal::Dispose();
}

void JoystickCharacterInputController::JoystickStartUsing() {
    // A finger beyond the stick's reach drags the down point along, announced as a new down each
    // frame: the character is already moving then, and starting again would end its interactions anew.
    if (_movingModule != nullptr && mainCharacterView.get() != nullptr && !_movingModule->isMoving) {
        _movingModule->StartMoving();
    }
}

void JoystickCharacterInputController::UpdateJoystickDirection(Engine::Vector3 worldDirection) {
    if (_movingModule == nullptr) {
        return;
    }
    if (Walkers::ScreenJoystickCharacterInput* input = joystickCharacterInput.get()) {
        input->SetJoystickDirection(worldDirection);
    }
}

void JoystickCharacterInputController::JoystickStopUsing() {
    if (_movingModule == nullptr) {
        return;
    }
    if (Walkers::ScreenJoystickCharacterInput* input = joystickCharacterInput.get()) {
        // Zeroed so the last direction does not stay in the input after release. A missing input
        // skips only this step; the stop below still happens.
        input->SetJoystickDirection(Engine::Vector3(0.0f));
    }
    if (mainCharacterView.get() != nullptr) {
        _movingModule->StopMoving();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
