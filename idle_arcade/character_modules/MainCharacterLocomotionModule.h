/*
 * Passes a blend value from its caller to the animator parameter and holds two authored ratios the
 * caller can choose from. SetRatio neither picks between them nor limits or remembers the value.
 */
#pragma once

#include "foundation/animation/AnimatorParameterApplier.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// The player's locomotion blend parameter with its running and walking ratios.
class MainCharacterLocomotionModule : public MainCharacterModule {
public:
    static void Describe(Engine::ClassInfo<MainCharacterLocomotionModule, MainCharacterModule>& c) {
        c.Name("MainCharacterLocomotionModule")
            .Field("_ratio", &MainCharacterLocomotionModule::_ratio)
            .Field("_runningAnimationRatio", &MainCharacterLocomotionModule::_runningAnimationRatio)
            .Field("_walkingAnimationRatio", &MainCharacterLocomotionModule::_walkingAnimationRatio);
    }

    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _ratio;
    // Defaults for a module whose authored fields leave them alone: passing
    // walkingAnimationRatio() to SetRatio then writes 0.5, half the running value.
    float _runningAnimationRatio = 1.0f;
    float _walkingAnimationRatio = 0.5f;

    float runningAnimationRatio() const { return _runningAnimationRatio; }
    float walkingAnimationRatio() const { return _walkingAnimationRatio; }
    // Writes the blend's float parameter.
    void SetRatio(float value) {
        // Without a parameter assigned the call does nothing.
        if (OrvelCore::Game::Misc::AnimatorParameterApplier* ratio = _ratio.get()) {
            ratio->ApplyAsFloat(value);
        }
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
