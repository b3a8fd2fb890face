#include "framework/kernel/config/BoosterDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void BoosterDataConfig::DescribeFields(Engine::FieldTable<BoosterDataConfig>& table) {
    using Self = BoosterDataConfig;
    table.Field("id", &Self::id)
        .Field("label", &Self::label)
        .Field("description", &Self::description)
        .Field("icon", &Self::icon)
        .Field("earnAmount", &Self::earnAmount)
        .Field("startAmount", &Self::startAmount)
        .Field("value", &Self::value);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
