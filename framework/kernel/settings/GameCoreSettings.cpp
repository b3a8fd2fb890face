/*
 * Tells the asset layer which members of the older central settings are authored, and under which
 * names. Each section describes its own members on its own ClassInfo, and the outer Describe then
 * lists the sections as fields of the whole asset. A new member therefore goes into the Describe
 * of the section that holds it, and only a new section touches the outer one.
 */
#include "framework/kernel/settings/GameCoreSettings.h"

namespace OrvelCore::Game::GameSettings {

void GameCoreSettings::TransitionOverlaySettings::Describe(Engine::ClassInfo<TransitionOverlaySettings>& c) {
    using Self = TransitionOverlaySettings;
    // The string is separate from the C++ member it is paired with, so renaming the member leaves
    // the described name as it was. The same holds for the fields described below.
    c.Field("manager", &Self::manager)
        .Field("overlayTemplate", &Self::overlayTemplate)
        .Field("overlayConfig", &Self::overlayConfig);
}

void GameCoreSettings::Controls::Describe(Engine::ClassInfo<Controls>& c) {
    using Self = Controls;
    c.Field("interactToPlay", &Self::interactToPlay)
        .Field("enableJoystick", &Self::enableJoystick)
        .Field("bindJoystickInSceneContext", &Self::bindJoystickInSceneContext)
        .Field("enableSlideControl", &Self::enableSlideControl);
}

void GameCoreSettings::InternetConnectionCheck::Describe(Engine::ClassInfo<InternetConnectionCheck>& c) {
    using Self = InternetConnectionCheck;
    c.Field("enable", &Self::enable)
        .Field("blockGameWhenNoConnection", &Self::blockGameWhenNoConnection)
        .Field("interval", &Self::interval);
}

void GameCoreSettings::Themes::Describe(Engine::ClassInfo<Themes>& c) {
    using Self = Themes;
    c.Field("useThemes", &Self::useThemes)
        .Field("levelThemesStep", &Self::levelThemesStep)
        .Field("themes", &Self::themes);
}

void GameCoreSettings::Revive::Describe(Engine::ClassInfo<Revive>& c) {
    using Self = Revive;
    c.Field("enable", &Self::enable)
        .Field("countdownSec", &Self::countdownSec)
        .Field("startFromLevel", &Self::startFromLevel);
}

void GameCoreSettings::BonusLevels::Describe(Engine::ClassInfo<BonusLevels>& c) {
    using Self = BonusLevels;
    c.Field("enable", &Self::enable)
        .Field("startFrom", &Self::startFrom)
        .Field("interval", &Self::interval)
        .Field("collection", &Self::collection)
        .Field("playThroughRV", &Self::playThroughRV);
}

void GameCoreSettings::Upgrades::Describe(Engine::ClassInfo<Upgrades>& c) {
    c.Field("enable", &Upgrades::enable).Field("upgradesWindowId", &Upgrades::upgradesWindowId);
}

void GameCoreSettings::Describe(Engine::ClassInfo<GameCoreSettings, Settings<GameCoreSettings>>& c) {
    // Only the whole asset gets a name; the sections above are described without one. The literal
    // equals what SimpleTypeName() gives for this class, which def() appends to "Settings/" to
    // find the asset. Renaming the class changes that path but not this string.
    c.Name("GameCoreSettings");
    using Self = GameCoreSettings;
    c.Field("transitionOverlay", &Self::transitionOverlay)
        .Field("controls", &Self::controls)
        .Field("internetConnectionCheck", &Self::internetConnectionCheck)
        .Field("themes", &Self::themes)
        .Field("revive", &Self::revive)
        .Field("bonusLevels", &Self::bonusLevels)
        .Field("upgrades", &Self::upgrades);
}

} // namespace OrvelCore::Game::GameSettings
