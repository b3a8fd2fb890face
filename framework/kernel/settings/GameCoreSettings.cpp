#include "framework/kernel/settings/GameCoreSettings.h"

namespace OrvelCore::Game::GameSettings {

void GameCoreSettings::TransitionOverlaySettings::DescribeFields(
    Engine::FieldTable<TransitionOverlaySettings>& table) {
    using Self = TransitionOverlaySettings;
    table.Field("manager", &Self::manager)
        .Field("overlayTemplate", &Self::overlayTemplate)
        .Field("overlayConfig", &Self::overlayConfig);
}

void GameCoreSettings::Controls::DescribeFields(Engine::FieldTable<Controls>& table) {
    using Self = Controls;
    table.Field("interactToPlay", &Self::interactToPlay)
        .Field("enableJoystick", &Self::enableJoystick)
        .Field("bindJoystickInSceneContext", &Self::bindJoystickInSceneContext)
        .Field("enableSlideControl", &Self::enableSlideControl);
}

void GameCoreSettings::InternetConnectionCheck::DescribeFields(
    Engine::FieldTable<InternetConnectionCheck>& table) {
    using Self = InternetConnectionCheck;
    table.Field("enable", &Self::enable)
        .Field("blockGameWhenNoConnection", &Self::blockGameWhenNoConnection)
        .Field("interval", &Self::interval);
}

void GameCoreSettings::Themes::DescribeFields(Engine::FieldTable<Themes>& table) {
    using Self = Themes;
    table.Field("useThemes", &Self::useThemes)
        .Field("levelThemesStep", &Self::levelThemesStep)
        .Field("themes", &Self::themes);
}

void GameCoreSettings::Revive::DescribeFields(Engine::FieldTable<Revive>& table) {
    using Self = Revive;
    table.Field("enable", &Self::enable)
        .Field("countdownSec", &Self::countdownSec)
        .Field("startFromLevel", &Self::startFromLevel);
}

void GameCoreSettings::BonusLevels::DescribeFields(Engine::FieldTable<BonusLevels>& table) {
    using Self = BonusLevels;
    table.Field("enable", &Self::enable)
        .Field("startFrom", &Self::startFrom)
        .Field("interval", &Self::interval)
        .Field("collection", &Self::collection)
        .Field("playThroughRV", &Self::playThroughRV);
}

void GameCoreSettings::Upgrades::DescribeFields(Engine::FieldTable<Upgrades>& table) {
    table.Field("enable", &Upgrades::enable).Field("upgradesWindowId", &Upgrades::upgradesWindowId);
}

void GameCoreSettings::DescribeFields(Engine::FieldTable<GameCoreSettings>& table) {
    using Self = GameCoreSettings;
    table.Field("transitionOverlay", &Self::transitionOverlay)
        .Field("controls", &Self::controls)
        .Field("internetConnectionCheck", &Self::internetConnectionCheck)
        .Field("themes", &Self::themes)
        .Field("revive", &Self::revive)
        .Field("bonusLevels", &Self::bonusLevels)
        .Field("upgrades", &Self::upgrades);
}

} // namespace OrvelCore::Game::GameSettings
