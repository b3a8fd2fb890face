/*
 * Describes the shared currency settings to the asset system; it is kept out of the header, and a
 * member added there needs its own Field call here to be described.
 */
#include "framework/kernel/settings/modules/CommonGameCurrencyGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void CommonGameCurrencyGCSModule::Describe(
    Engine::ClassInfo<CommonGameCurrencyGCSModule, GameCoreSettingsModule>& c) {
    c.Name("CommonGameCurrencyGCSModule");
    using Self = CommonGameCurrencyGCSModule;
    c.Field("displayOnTopSortingOrder", &Self::displayOnTopSortingOrder)
        .Field("displayOnTopShaderChannels", &Self::displayOnTopShaderChannels)
        .Field("flyAnimations", &Self::flyAnimations);
}

} // namespace OrvelCore::Game::GameSettings
