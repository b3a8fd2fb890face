/*
 * Describes the window settings to the asset system.
 */
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void UIWindowsGCSModule::Describe(Engine::ClassInfo<UIWindowsGCSModule, GameCoreSettingsModule>& c) {
    c.Name("UIWindowsGCSModule");
    using Self = UIWindowsGCSModule;
    // The elements of templateRefs are described by UIWindowRef's own Describe, so a change to an
    // entry's fields belongs there, not in this chain.
    c.Field("winWindowShowDelay", &Self::winWindowShowDelay)
        .Field("failWindowShowDelay", &Self::failWindowShowDelay)
        .Field("applyOverlayScreenWhenLoadingWindowAsset", &Self::applyOverlayScreenWhenLoadingWindowAsset)
        .Field("loadingWindowAssetOverlayScreenTemplate", &Self::loadingWindowAssetOverlayScreenTemplate)
        .Field("templateRefs", &Self::templateRefs);
}

} // namespace OrvelCore::Game::GameSettings
