#include "framework/kernel/settings/modules/CommonGameCurrencyGCSModule.h"

namespace OrvelCore::Game::GameSettings {

void CommonGameCurrencyGCSModule::DescribeFields(Engine::FieldTable<CommonGameCurrencyGCSModule>& table) {
    using Self = CommonGameCurrencyGCSModule;
    table.Field("displayOnTopSortingOrder", &Self::displayOnTopSortingOrder)
        .Field("displayOnTopShaderChannels", &Self::displayOnTopShaderChannels)
        .Field("flyAnimations", &Self::flyAnimations);
}

} // namespace OrvelCore::Game::GameSettings
