#pragma once

#include "framework/levels_economy/ads/api/Analytics/IDesignAnalytics.h"
#include "framework/levels_economy/currencies/GameCurrencyCollectModel.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

// The framework's five currencies.
namespace OrvelCore::Game::Currencies {

class EnergyCurrencyCollectModel : public GameCurrencyCollectModel {
public:
    std::string name() override { return "Energy"; }
};

class SoftCurrencyCollectModel : public GameCurrencyCollectModel {
public:
    std::string name() override { return "Soft"; }
};

class HardCurrencyCollectModel : public GameCurrencyCollectModel {
public:
    std::string name() override { return "Hard"; }
};

class XPCurrencyCollectModel : public GameCurrencyCollectModel {
public:
    std::string name() override { return "XP"; }
};

// Tickets pay for what a rewarded video would otherwise unlock; offers and spendings are design events.
class TicketCurrencyCollectModel : public GameCurrencyCollectModel {
public:
    API::Analytics::IDesignAnalytics* designAnalytics = nullptr;

    std::string name() override { return "Ticket"; }

    // The design event "Ticket:Suggested:" + placementName.
    void Suggested(const std::string& placementName);
    using GameCurrencyCollectModel::Use;
    // Spends with resource type "Ticket" and the placement as resource id, then the design event
    // "Ticket:Use:" + placementName.
    void Use(double amount, const std::string& placementName);

    static void Describe(Engine::ClassInfo<TicketCurrencyCollectModel, GameCurrencyCollectModel>& c) {
        c.InjectOptional("designAnalytics", &TicketCurrencyCollectModel::designAnalytics);
    }
};

} // namespace OrvelCore::Game::Currencies
