#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/GameCurrencyGCSModule.h"
#include "platform/engine/assets/FieldTable.h"

// The five currency modules.
namespace OrvelCore::Game::GameSettings {

class EnergyCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    // The refill by time stops at this amount.
    int freeRefillCap = 20;
    int freeRefillAmountByTime = 1;
    int freeRefillInSeconds = 600;

    std::string label() const override { return "EnergyCurrencySettings"; }

    static void DescribeFields(Engine::FieldTable<EnergyCurrencyGCSModule>& table) {
        table.Inherit<GameCurrencyGCSModule>()
            .Field("freeRefillCap", &EnergyCurrencyGCSModule::freeRefillCap)
            .Field("freeRefillAmountByTime", &EnergyCurrencyGCSModule::freeRefillAmountByTime)
            .Field("freeRefillInSeconds", &EnergyCurrencyGCSModule::freeRefillInSeconds);
    }
};

class SoftCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    // The scene binds the currency magnet.
    bool enableMagnet = false;

    std::string label() const override { return "SoftCurrencySettings"; }

    static void DescribeFields(Engine::FieldTable<SoftCurrencyGCSModule>& table) {
        table.Inherit<GameCurrencyGCSModule>().Field("enableMagnet", &SoftCurrencyGCSModule::enableMagnet);
    }
};

class HardCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    std::string label() const override { return "HardCurrencySettings"; }
};

class XPCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    std::string label() const override { return "XPCurrencySettings"; }
};

class TicketCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    Configs::AssetRef<UI::GameCurrencyPopUpFlyAnimation> flyAnimation;

    std::string label() const override { return "TicketCurrencySettings"; }

    static void DescribeFields(Engine::FieldTable<TicketCurrencyGCSModule>& table) {
        table.Inherit<GameCurrencyGCSModule>().Field("flyAnimation", &TicketCurrencyGCSModule::flyAnimation);
    }
};

} // namespace OrvelCore::Game::GameSettings
