/*
 * Tracks whether a character moves and shows it. SetMoving is the full path: it filters repeats,
 * announces and then calls SetMovingInternal, while StartMoving and StopMoving set the state,
 * stamp the time and announce, leaving the animation alone.
 */
#include "idle_arcade/character_modules/CharacterMovingModule.h"

#include "idle_arcade/characters/CharacterView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

float CharacterMovingModule::Now() const {
    const Engine::Clock& clock = sceneObject()->world().clock();
    // Inside a fixed step the fixed time is used, so a stamp matches the step that made it.
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}

void CharacterMovingModule::StartMoving() {
    isMoving = true;
    startMovingTime = Now();
    onStartMoving.Dispatch();
}

void CharacterMovingModule::StopMoving() {
    isMoving = false;
    stopMovingTime = Now();
    onStopMoving.Dispatch();
}

void CharacterMovingModule::SetMoving(bool value) {
    if (value == isMoving) {
        return;
    }
    // Set here because with automatic events off neither call below runs; the time stamps then
    // keep their old values.
    isMoving = value;
    if (_autoSendStartAndStopMovingEvents) {
        if (value) {
            StartMoving();
        } else {
            StopMoving();
        }
    }
    SetMovingInternal(value);
}

void CharacterMovingModule::SetMovingInternal(bool /*value*/) {}

void LocomotionCharacterMovingModule::SetRatio(float value) {
    _currentRatio = value;
    if (OrvelCore::Game::Misc::AnimatorParameterApplier* ratio = _ratio.get()) {
        ratio->ApplyAsFloat(value);
    }
}

void LocomotionCharacterMovingModule::SetMovingInternal(bool value) {
    // With the default ratio, true writes 1 and false writes 0; the walking ratio plays no part
    // here.
    SetRatio(value ? _runningAnimationRatio : 0.0f);
}

void WalkCharacterMovingModule::SetMovingInternal(bool value) {
    if (value) {
        if (OrvelCore::Game::Misc::AnimatorParameterApplier* walk = _walk.get()) {
            walk->Apply();
        }
    } else if (CharacterView* view = character()) {
        view->SetIdle();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
