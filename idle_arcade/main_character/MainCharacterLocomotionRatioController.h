#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade {

namespace Walkers {
class MainCharacterSimpleWalkerController;
}

namespace Characters {

class LocomotionCharacterMovingModule;
class MainCharacterView;
class MainCharacterWalkerSpeedController;

// After every frame, the player's locomotion blend follows its real speed: the body's speed over the
// walker's speed, to two decimals (halves to the even digit), capped by the speed controller's cap;
// 0 while not moving or while the walker has no speed. A change of 0.01 or less is not written.
class MainCharacterLocomotionRatioController : public OrvelCore::Game::Controllers::ControllerInternal,
                                               public Di::ILateTickable {
public:
    static void
    Describe(Engine::ClassInfo<MainCharacterLocomotionRatioController,
                               OrvelCore::Game::Controllers::ControllerInternal, Di::ILateTickable>& c);

    Engine::Ref<MainCharacterView> mainCharacter;
    Engine::Ref<Walkers::MainCharacterSimpleWalkerController> simpleWalkerController;
    MainCharacterWalkerSpeedController* walkerSpeedController = nullptr;

    void Construct() override;
    void LateTick() override;

    // The value rounded to two decimals, a half going to the even digit.
    static float RoundToHundredths(double value);

private:
    float _prev = -1.0f;
    LocomotionCharacterMovingModule* _locomotionMovingModule = nullptr;
};

} // namespace Characters
} // namespace OrvelSDK::Modules::IdleArcade
