#include "framework/kernel/config/DonateButtonDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

std::optional<std::string> DonateButtonDataConfig::popUpId() const {
    if (!enablePopUpId) {
        return std::nullopt;
    }
    return _popUpId;
}

void DonateButtonDataConfig::DescribeFields(Engine::FieldTable<DonateButtonDataConfig>& table) {
    using Self = DonateButtonDataConfig;
    table.Field("id", &Self::id)
        .Field("popUpTypeRef", &Self::popUpTypeRef)
        .Field("enablePopUpId", &Self::enablePopUpId)
        .Field("_popUpId", &Self::_popUpId)
        .Field("flyAnimation", &Self::flyAnimation)
        .Field("maxFlyAmount", &Self::maxFlyAmount);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
