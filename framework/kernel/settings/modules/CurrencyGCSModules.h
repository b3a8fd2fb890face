/*
 * Defines one settings module per currency, all derived from GameCurrencyGCSModule, which holds
 * what they have in common. Each class registers its own name, overrides label() and describes
 * just the fields it adds; the base is named as the second ClassInfo argument and has to match the
 * real base class. None overrides description(), so that text comes from further up the hierarchy.
 */
#pragma once

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/ConfigForwardDeclarations.h"
#include "framework/kernel/settings/GameCurrencyGCSModule.h"
#include "platform/engine/assets/ClassInfo.h"

// The five currency modules.
namespace OrvelCore::Game::GameSettings {

class EnergyCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    // The refill by time stops at this amount.
    int freeRefillCap = 20;
    // Read together with the cap and the interval: at the defaults, 1 unit per 600 seconds takes
    // an empty balance to 20 in 12000 seconds, or 3 hours 20 minutes.
    int freeRefillAmountByTime = 1;
    int freeRefillInSeconds = 600;

    std::string label() const override { return "EnergyCurrencySettings"; }

    static void Describe(Engine::ClassInfo<EnergyCurrencyGCSModule, GameCurrencyGCSModule>& c) {
        c.Name("EnergyCurrencyGCSModule");
        c.Field("freeRefillCap", &EnergyCurrencyGCSModule::freeRefillCap)
            .Field("freeRefillAmountByTime", &EnergyCurrencyGCSModule::freeRefillAmountByTime)
            .Field("freeRefillInSeconds", &EnergyCurrencyGCSModule::freeRefillInSeconds);
    }
};

class SoftCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    // The scene binds the currency magnet.
    bool enableMagnet = false;

    std::string label() const override { return "SoftCurrencySettings"; }

    static void Describe(Engine::ClassInfo<SoftCurrencyGCSModule, GameCurrencyGCSModule>& c) {
        c.Name("SoftCurrencyGCSModule");
        c.Field("enableMagnet", &SoftCurrencyGCSModule::enableMagnet);
    }
};

// Adds no fields, so Describe registers just the name; the separate type is what tells this
// currency's settings from the others.
class HardCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    static void Describe(Engine::ClassInfo<HardCurrencyGCSModule, GameCurrencyGCSModule>& c) {
        c.Name("HardCurrencyGCSModule");
    }
    std::string label() const override { return "HardCurrencySettings"; }
};

class XPCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    static void Describe(Engine::ClassInfo<XPCurrencyGCSModule, GameCurrencyGCSModule>& c) {
        c.Name("XPCurrencyGCSModule");
    }
    std::string label() const override { return "XPCurrencySettings"; }
};

class TicketCurrencyGCSModule : public GameCurrencyGCSModule {
public:
    // Belongs to this currency alone, apart from the shared list in CommonGameCurrencyGCSModule
    // that is searched by id.
    Configs::AssetRef<UI::GameCurrencyPopUpFlyAnimation> flyAnimation;

    std::string label() const override { return "TicketCurrencySettings"; }

    static void Describe(Engine::ClassInfo<TicketCurrencyGCSModule, GameCurrencyGCSModule>& c) {
        c.Name("TicketCurrencyGCSModule");
        c.Field("flyAnimation", &TicketCurrencyGCSModule::flyAnimation);
    }
};

} // namespace OrvelCore::Game::GameSettings
