#include "framework/kernel/settings/modules/UserSettingsGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void UserSettingsGCSModule::DescribeFields(Engine::FieldTable<UserSettingsGCSModule>& table) {
    using Self = UserSettingsGCSModule;
    table.Field("availableMusic", &Self::availableMusic)
        .Field("availableSounds", &Self::availableSounds)
        .Field("availableHaptic", &Self::availableHaptic)
        .Field("availableGameInfo", &Self::availableGameInfo)
        .Field("useOrvelPrivacyPolicy", &Self::useOrvelPrivacyPolicy)
        .Field("orvelPrivacyPolicyLink", &Self::orvelPrivacyPolicyLink);
}

} // namespace OrvelCore::Game::GameSettings
