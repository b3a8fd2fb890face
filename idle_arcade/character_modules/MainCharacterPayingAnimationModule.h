/*
 * Begin and end hooks let a caller show a gradual payment without knowing which look is installed.
 * The two concrete variants differ only in what they start: one leaves the character alone, the
 * other has its own start step. They end the same way, through the protected idle reset of the
 * base. End therefore belongs after Begin, as it is the step that takes the character out of the
 * paying look.
 */
#pragma once

#include "foundation/animation/AnimatorParameterApplier.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// How the player looks while paying gradually, and where the paid bills start.
class MainCharacterPayingAnimationModule : public MainCharacterModule {
public:
    static void Describe(Engine::ClassInfo<MainCharacterPayingAnimationModule, MainCharacterModule>& c) {
        c.Name("MainCharacterPayingAnimationModule")
            .Field("_graduallyPaymentSpawnPoint",
                   &MainCharacterPayingAnimationModule::_graduallyPaymentSpawnPoint);
    }

    Engine::Ref<Engine::Transform> _graduallyPaymentSpawnPoint;

    // Null while the reference is unset or its transform no longer exists, so check it before
    // taking a position from it.
    Engine::Transform* graduallyPaymentSpawnPoint() const { return _graduallyPaymentSpawnPoint.get(); }
    virtual void BeginPayingGradually() = 0;
    virtual void EndPayingGradually() = 0;

protected:
    // Puts the player into its idle.
    void SetMainCharacterIdle();
};

// Nothing while paying; the idle after.
class DefaultMainCharacterPayingAnimationModule : public MainCharacterPayingAnimationModule {
public:
    static void Describe(
        Engine::ClassInfo<DefaultMainCharacterPayingAnimationModule, MainCharacterPayingAnimationModule>& c) {
        c.Name("DefaultMainCharacterPayingAnimationModule");
    }

    // Whatever animation is running when the payment starts simply goes on.
    void BeginPayingGradually() override {}
    // The idle is applied even though Begin changed nothing, so this call still affects the
    // animator.
    void EndPayingGradually() override { SetMainCharacterIdle(); }
};

// Bills rain while paying; the idle after.
class RainBillsMainCharacterPayingAnimationModule : public MainCharacterPayingAnimationModule {
public:
    static void Describe(Engine::ClassInfo<RainBillsMainCharacterPayingAnimationModule,
                                           MainCharacterPayingAnimationModule>& c) {
        c.Name("RainBillsMainCharacterPayingAnimationModule")
            .Field("_rainBills", &RainBillsMainCharacterPayingAnimationModule::_rainBills);
    }

    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _rainBills;

    void BeginPayingGradually() override;
    // Does not touch _rainBills: the return to the idle is all that ends the look here.
    void EndPayingGradually() override { SetMainCharacterIdle(); }
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
