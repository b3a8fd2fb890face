#include "idle_arcade/popups/PopUpExtensions.h"

#include "framework/ui/popups/PopUpView.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"

namespace OrvelSDK::Modules::IdleArcade::PopUps {

namespace {

// The settings asset, or its defaults where the game has none.
const ModuleSettings::IdleArcadeSettings& Timings() {
    static const ModuleSettings::IdleArcadeSettings defaults;
    const ModuleSettings::IdleArcadeSettings* settings = ModuleSettings::IdleArcadeSettings::def();
    return settings != nullptr ? *settings : defaults;
}

} // namespace

Tween::Sequence PopUpExtensions::AppearAnimation(OrvelCore::Game::UI::PopUpView& popUp, Tween::Sequence seq) {
    const ModuleSettings::IdleArcadeSettings& settings = Timings();
    return popUp.AppearAnimation(settings.popUpAppearDuration, settings.popUpAppearEase, seq);
}

Tween::Sequence PopUpExtensions::DisappearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                                    Tween::Sequence seq) {
    const ModuleSettings::IdleArcadeSettings& settings = Timings();
    return popUp.DisappearAnimation(settings.popUpDisappearDuration, settings.popUpDisappearEase, seq);
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
