/*
 * Gives pop-ups the module's shared timings. The overloads without timings read the settings on
 * each call and pass on to those that take them, which call the view's own animation.
 */
#include "idle_arcade/popups/PopUpExtensions.h"

#include "framework/ui/popups/PopUpView.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"

namespace OrvelSDK::Modules::IdleArcade::PopUps {

PopUpTimings PopUpExtensions::Timings() {
    // Built once, on the first call, and used whenever no settings asset is found.
    static const ModuleSettings::IdleArcadeSettings defaults;
    const ModuleSettings::IdleArcadeSettings* found = ModuleSettings::IdleArcadeSettings::def();
    const ModuleSettings::IdleArcadeSettings& settings = found != nullptr ? *found : defaults;
    // The braces fill PopUpTimings by position, so the order here must match the struct's.
    // Exchanging the two durations or the two eases would still compile.
    return {settings.popUpAppearDuration, settings.popUpAppearEase, settings.popUpDisappearDuration,
            settings.popUpDisappearEase};
}

Tween::Sequence PopUpExtensions::AppearAnimation(OrvelCore::Game::UI::PopUpView& popUp, Tween::Sequence seq) {
    return AppearAnimation(popUp, Timings(), seq);
}

Tween::Sequence PopUpExtensions::DisappearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                                    Tween::Sequence seq) {
    return DisappearAnimation(popUp, Timings(), seq);
}

Tween::Sequence PopUpExtensions::AppearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                                 const PopUpTimings& timings, Tween::Sequence seq) {
    return popUp.AppearAnimation(timings.appearDuration, timings.appearEase, seq);
}

Tween::Sequence PopUpExtensions::DisappearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                                    const PopUpTimings& timings, Tween::Sequence seq) {
    return popUp.DisappearAnimation(timings.disappearDuration, timings.disappearEase, seq);
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
