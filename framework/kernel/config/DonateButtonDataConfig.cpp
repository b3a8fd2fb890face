/*
 * Maps a donate button's authored fields and hands out its pop-up id only when the flag allows it.
 */
#include "framework/kernel/config/DonateButtonDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

std::optional<std::string> DonateButtonDataConfig::popUpId() const {
    if (!enablePopUpId) {
        return std::nullopt;
    }
    // With the flag on, an unauthored id comes back as an empty string, which still differs from
    // nullopt.
    return _popUpId;
}

void DonateButtonDataConfig::Describe(Engine::ClassInfo<DonateButtonDataConfig, DataConfig>& c) {
    c.Name("DonateButtonDataConfig");
    using Self = DonateButtonDataConfig;
    c.Field("id", &Self::id)
        .Field("popUpTypeRef", &Self::popUpTypeRef)
        .Field("enablePopUpId", &Self::enablePopUpId)
        .Field("_popUpId", &Self::_popUpId)
        .Field("flyAnimation", &Self::flyAnimation)
        .Field("maxFlyAmount", &Self::maxFlyAmount);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
