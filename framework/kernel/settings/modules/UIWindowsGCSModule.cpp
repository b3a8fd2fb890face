#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void UIWindowsGCSModule::DescribeFields(Engine::FieldTable<UIWindowsGCSModule>& table) {
    using Self = UIWindowsGCSModule;
    table.Field("winWindowShowDelay", &Self::winWindowShowDelay)
        .Field("failWindowShowDelay", &Self::failWindowShowDelay)
        .Field("applyOverlayScreenWhenLoadingWindowAsset", &Self::applyOverlayScreenWhenLoadingWindowAsset)
        .Field("loadingWindowAssetOverlayScreenTemplate", &Self::loadingWindowAssetOverlayScreenTemplate)
        .Field("templateRefs", &Self::templateRefs);
}

} // namespace OrvelCore::Game::GameSettings
