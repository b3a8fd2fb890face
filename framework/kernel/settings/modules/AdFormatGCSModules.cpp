/*
 * Describes the authored fields of the interstitial module and of its mid-level section. The other
 * ad format modules have theirs described inline in the header.
 */
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"

namespace OrvelCore::Game::GameSettings {

void IsAdGCSModule::MidLevel::Describe(Engine::ClassInfo<MidLevel>& c) {
    // Described apart from the module, which then takes the whole section as its single field
    // "midLevel".
    c.Field("timeout", &MidLevel::timeout).Field("startPhase", &MidLevel::startPhase);
}

void IsAdGCSModule::Describe(Engine::ClassInfo<IsAdGCSModule, AdGCSModule<IsAdPlacementNames>>& c) {
    c.Name("IsAdGCSModule");
    using Self = IsAdGCSModule;
    // Lists only the members that this class adds; the base is named in the ClassInfo type instead
    // of being repeated here.
    c.Field("levelEndAppearance", &Self::levelEndAppearance)
        .Field("cooldown", &Self::cooldown)
        .Field("cooldownAfterRv", &Self::cooldownAfterRv)
        .Field("midLevel", &Self::midLevel)
        .Field("noTouchTimeout", &Self::noTouchTimeout)
        .Field("breakOverlayScreen", &Self::breakOverlayScreen)
        .Field("breakOverlayScreenHoldDuration", &Self::breakOverlayScreenHoldDuration)
        .Field("breakOverlayScreenRestoreDuration", &Self::breakOverlayScreenRestoreDuration);
}

} // namespace OrvelCore::Game::GameSettings
