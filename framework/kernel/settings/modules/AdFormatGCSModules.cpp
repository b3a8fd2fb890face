#include "framework/kernel/settings/modules/AdFormatGCSModules.h"

namespace OrvelCore::Game::GameSettings {

void IsAdGCSModule::MidLevel::DescribeFields(Engine::FieldTable<MidLevel>& table) {
    table.Field("timeout", &MidLevel::timeout).Field("startPhase", &MidLevel::startPhase);
}

void IsAdGCSModule::DescribeFields(Engine::FieldTable<IsAdGCSModule>& table) {
    using Self = IsAdGCSModule;
    table.Inherit<AdGCSModule<IsAdPlacementNames>>()
        .Field("levelEndAppearance", &Self::levelEndAppearance)
        .Field("cooldown", &Self::cooldown)
        .Field("cooldownAfterRv", &Self::cooldownAfterRv)
        .Field("midLevel", &Self::midLevel)
        .Field("noTouchTimeout", &Self::noTouchTimeout)
        .Field("breakOverlayScreen", &Self::breakOverlayScreen)
        .Field("breakOverlayScreenHoldDuration", &Self::breakOverlayScreenHoldDuration)
        .Field("breakOverlayScreenRestoreDuration", &Self::breakOverlayScreenRestoreDuration);
}

} // namespace OrvelCore::Game::GameSettings
