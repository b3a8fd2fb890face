#pragma once

#include "framework/kernel/config/DataConfig.h"
#include "framework/kernel/config/GroupDataConfig.h"
#include "framework/kernel/config/TemplateRef.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/render/Sprite.h"

#include <string>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductView;

// One product kind. Two products are of one kind exactly when their configs' ids are equal: every
// look-up by kind compares ids, never configs.
class ProductDataConfig : public OrvelCore::Game::Configs::DataConfigs::DataConfig {
public:
    static void
    Describe(Engine::ClassInfo<ProductDataConfig, OrvelCore::Game::Configs::DataConfigs::DataConfig>& c);

    std::string id;
    bool infinite = false;
    Engine::AssetRef<Engine::Sprite> icon;
    // The object made for a new product of this kind.
    OrvelCore::Game::Configs::TemplateRef<ProductView> viewTemplate;
};

// A list of kinds, which carriers may accept instead of a list of their own.
class ProductsGroupDataConfig
    : public OrvelCore::Game::Configs::DataConfigs::Groups::GroupDataConfig<ProductDataConfig> {
public:
    using Base = OrvelCore::Game::Configs::DataConfigs::Groups::GroupDataConfig<ProductDataConfig>;
    static void Describe(Engine::ClassInfo<ProductsGroupDataConfig, Base>& c) {
        c.Name("ProductsGroupDataConfig");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
