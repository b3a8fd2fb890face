/*
 * Gives the paying animations two steps: returning the player to idle, and starting the bill rain
 * by applying its parameter.
 */
#include "idle_arcade/character_modules/MainCharacterPayingAnimationModule.h"

#include "idle_arcade/characters/MainCharacterView.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

void MainCharacterPayingAnimationModule::SetMainCharacterIdle() {
    if (MainCharacterView* view = mainCharacter()) {
        view->SetIdle();
    }
}

void RainBillsMainCharacterPayingAnimationModule::BeginPayingGradually() {
    // Left unset, paying begins without the rain.
    if (OrvelCore::Game::Misc::AnimatorParameterApplier* rain = _rainBills.get()) {
        rain->Apply();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
