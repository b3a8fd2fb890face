#pragma once

#include "foundation/animation/AnimatorParameterApplier.h"
#include "foundation/signals/TheSignal.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// Whether the character walks, with the scaled game time of its last start and stop. StartMoving and
// StopMoving always announce; SetMoving changes the state only when it differs, announcing through
// them unless told not to, and then lets the subclass show it.
class CharacterMovingModule : public CharacterModule {
public:
    static void Describe(Engine::ClassInfo<CharacterMovingModule, CharacterModule>& c) {
        c.Name("CharacterMovingModule")
            .Field("_autoSendStartAndStopMovingEvents",
                   &CharacterMovingModule::_autoSendStartAndStopMovingEvents);
    }

    bool _autoSendStartAndStopMovingEvents = true;
    bool isMoving = false;
    float startMovingTime = 0.0f;
    float stopMovingTime = 0.0f;
    OrvelSignals::TheSignal<> onStartMoving;
    OrvelSignals::TheSignal<> onStopMoving;

    void StartMoving();
    void StopMoving();
    void SetMoving(bool value);

protected:
    // Empty here.
    virtual void SetMovingInternal(bool value);

    // Scaled seconds since the character's world started.
    float Now() const;
};

// Moving shown through the locomotion blend: the running ratio while moving, 0 at rest.
class LocomotionCharacterMovingModule : public CharacterMovingModule {
public:
    static void Describe(Engine::ClassInfo<LocomotionCharacterMovingModule, CharacterMovingModule>& c) {
        c.Name("LocomotionCharacterMovingModule")
            .Field("_ratio", &LocomotionCharacterMovingModule::_ratio)
            .Field("_runningAnimationRatio", &LocomotionCharacterMovingModule::_runningAnimationRatio)
            .Field("_walkingAnimationRatio", &LocomotionCharacterMovingModule::_walkingAnimationRatio);
    }

    // The blend's float parameter.
    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _ratio;
    float _runningAnimationRatio = 1.0f;
    float _walkingAnimationRatio = 0.5f;
    float _currentRatio = 0.0f;

    // Keeps the value and writes it as the blend's float parameter.
    void SetRatio(float value);
    float currentRatio() const { return _currentRatio; }
    float runningAnimationRatio() const { return _runningAnimationRatio; }
    float walkingAnimationRatio() const { return _walkingAnimationRatio; }

protected:
    void SetMovingInternal(bool value) override;
};

// Moving shown by the walk parameter, rest by the character's idle.
class WalkCharacterMovingModule : public CharacterMovingModule {
public:
    static void Describe(Engine::ClassInfo<WalkCharacterMovingModule, CharacterMovingModule>& c) {
        c.Name("WalkCharacterMovingModule").Field("_walk", &WalkCharacterMovingModule::_walk);
    }

    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _walk;

protected:
    void SetMovingInternal(bool value) override;
};

class RunCharacterMovingModule : public CharacterMovingModule {
public:
    static void Describe(Engine::ClassInfo<RunCharacterMovingModule, CharacterMovingModule>& c) {
        c.Name("RunCharacterMovingModule");
    }
};

class RunAndWalkCharacterMovingModule : public CharacterMovingModule {
public:
    static void Describe(Engine::ClassInfo<RunAndWalkCharacterMovingModule, CharacterMovingModule>& c) {
        c.Name("RunAndWalkCharacterMovingModule");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
