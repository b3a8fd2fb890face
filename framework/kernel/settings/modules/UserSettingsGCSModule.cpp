/*
 * Describes the player-facing settings to the asset system.
 */
#include "framework/kernel/settings/modules/UserSettingsGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void UserSettingsGCSModule::Describe(Engine::ClassInfo<UserSettingsGCSModule, GameCoreSettingsModule>& c) {
    c.Name("UserSettingsGCSModule");
    using Self = UserSettingsGCSModule;
    // The policy switch and its link are separate fields, so turning the switch off leaves the
    // link's text in place.
    c.Field("availableMusic", &Self::availableMusic)
        .Field("availableSounds", &Self::availableSounds)
        .Field("availableHaptic", &Self::availableHaptic)
        .Field("availableGameInfo", &Self::availableGameInfo)
        .Field("useOrvelPrivacyPolicy", &Self::useOrvelPrivacyPolicy)
        .Field("orvelPrivacyPolicyLink", &Self::orvelPrivacyPolicyLink);
}

} // namespace OrvelCore::Game::GameSettings
