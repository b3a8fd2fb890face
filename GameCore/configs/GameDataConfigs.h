#pragma once

#include "framework/kernel/config/DataConfig.h"
#include "framework/kernel/config/GroupDataConfig.h"
#include "framework/kernel/config/IdDataConfig.h"
#include "framework/kernel/config/TemplateRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace GameCore {

class SellerView;

// Names a kind of platform (a buy platform, the sell platform).
class InteractPlatformIdDataConfig : public OrvelCore::Game::Configs::DataConfigs::IdDataConfig {
public:
    static void Describe(Engine::ClassInfo<InteractPlatformIdDataConfig,
                                           OrvelCore::Game::Configs::DataConfigs::IdDataConfig>& c) {
        c.Name("InteractPlatformIdDataConfig");
    }
};

// The coins a customer pays for one product of the kind that refers to it.
class ProductPriceDataConfig : public OrvelCore::Game::Configs::DataConfigs::DataConfig {
public:
    int softCurrencyCount = 0;

    static void Describe(
        Engine::ClassInfo<ProductPriceDataConfig, OrvelCore::Game::Configs::DataConfigs::DataConfig>& c) {
        c.Name("ProductPriceDataConfig")
            .Field("softCurrencyCount", &ProductPriceDataConfig::softCurrencyCount);
    }
};

// One kind of customer boat.
class SellerDataConfig : public OrvelCore::Game::Configs::DataConfigs::DataConfig {
public:
    std::string id;
    OrvelCore::Game::Configs::TemplateRef<SellerView> viewTemplate;

    static void
    Describe(Engine::ClassInfo<SellerDataConfig, OrvelCore::Game::Configs::DataConfigs::DataConfig>& c) {
        c.Name("SellerDataConfig")
            .Field("id", &SellerDataConfig::id)
            .Field("viewTemplate", &SellerDataConfig::viewTemplate);
    }
};

// The kinds of customer boats, picked by index.
class SellersGroupDataConfig
    : public OrvelCore::Game::Configs::DataConfigs::Groups::GroupDataConfig<SellerDataConfig> {
public:
    using Base = OrvelCore::Game::Configs::DataConfigs::Groups::GroupDataConfig<SellerDataConfig>;
    static void Describe(Engine::ClassInfo<SellersGroupDataConfig, Base>& c) {
        c.Name("SellersGroupDataConfig");
    }
};

} // namespace GameCore
