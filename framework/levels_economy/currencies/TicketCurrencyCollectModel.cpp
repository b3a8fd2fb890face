/*
 * Adds ticket-specific design events on top of the shared currency model; without analytics the
 * events are skipped, but tickets are still used.
 */
#include "framework/levels_economy/currencies/CurrencyCollectModels.h"

namespace OrvelCore::Game::Currencies {

void TicketCurrencyCollectModel::Suggested(const std::string& placementName) {
    if (designAnalytics != nullptr) {
        designAnalytics->NewDesignEvent("Ticket:Suggested:" + placementName);
    }
}

void TicketCurrencyCollectModel::Use(double amount, const std::string& placementName) {
    // Spending comes first, then the event, such as "Ticket:Use:Shop" for placement "Shop".
    Use(amount, "Ticket", placementName, true);
    if (designAnalytics != nullptr) {
        designAnalytics->NewDesignEvent("Ticket:Use:" + placementName);
    }
}

} // namespace OrvelCore::Game::Currencies
