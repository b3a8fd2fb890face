/*
 * Describes a single upgrade as plain data: its id, its appearance, its level limit and three
 * balance configs. The flags and the values they govern are stored side by side, and the Is
 * methods just return the flags.
 */
#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/AuthoredRecord.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/config/DataConfig.h"
#include "framework/kernel/config/TemplateRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace OrvelCore::Game::Configs::DataConfigs {

// One upgradable property: how it is shown and the formulas of its price, value and milestones.
class UpgradePropertyDataConfig : public DataConfig {
public:
    using BalanceConfig = AuthoredRecord<Balance::GameBalancePropertyConfig>;

    // UpgradesGroupDataConfig::Has looks an upgrade up by this text, case included; nothing here
    // enforces that it is filled in or unique.
    std::string id;
    bool enableAppearance = true;
    bool ownView = false;
    TemplateRef<UI::UpgradePropertyView> viewTemplate;
    std::string caption;
    std::string description;
    AssetRef<Engine::Sprite> icon;
    // -1: no limit.
    int maxLevel = -1;
    // Turning this off leaves priceConfig as it is, so code that reads the price must check
    // IsEnablePrice itself.
    bool enablePrice = true;
    BalanceConfig priceConfig;
    BalanceConfig valueConfig;
    bool enableMilestone = false;
    BalanceConfig milestoneConfig;

    bool IsOwnView() const { return ownView; }
    bool IsEnableAppearance() const { return enableAppearance; }
    bool IsEnablePrice() const { return enablePrice; }
    bool IsEnableMilestone() const { return enableMilestone; }

    static void Describe(Engine::ClassInfo<UpgradePropertyDataConfig, DataConfig>& c);
};

} // namespace OrvelCore::Game::Configs::DataConfigs
