/*
 * Ties each player currency model to its module in the central settings. ModuleOf picks the module
 * by its type, settings() looks it up afresh on each call, and Construct and name() both go
 * through it. Construct treats an absent module as an error, while name() tolerates it and returns
 * an empty string. The template bodies live here, so the models rely on the explicit
 * instantiations at the end.
 */
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "platform/log/Log.h"

#include <optional>
#include <stdexcept>

namespace OrvelCore::Game::Currencies {

namespace {

using Settings = GameSettings::GameCoreNewSettings;

// Declared without a general body: each module type needs its own specialization below, and one
// without it does not link.
template <typename TModule>
TModule* ModuleOf(const Settings& settings);
template <>
GameSettings::EnergyCurrencyGCSModule* ModuleOf(const Settings& settings) {
    // The getter is called only once the module is known to be added; otherwise the result is
    // null, which callers must check.
    return settings.IsEnergyCurrencyModuleAdded() ? settings.energyCurrency() : nullptr;
}
template <>
GameSettings::SoftCurrencyGCSModule* ModuleOf(const Settings& settings) {
    return settings.IsSoftCurrencyModuleAdded() ? settings.softCurrency() : nullptr;
}
template <>
GameSettings::HardCurrencyGCSModule* ModuleOf(const Settings& settings) {
    return settings.IsHardCurrencyModuleAdded() ? settings.hardCurrency() : nullptr;
}
template <>
GameSettings::XPCurrencyGCSModule* ModuleOf(const Settings& settings) {
    return settings.IsXPCurrencyModuleAdded() ? settings.xpCurrency() : nullptr;
}
template <>
GameSettings::TicketCurrencyGCSModule* ModuleOf(const Settings& settings) {
    return settings.IsTicketCurrencyModuleAdded() ? settings.ticketCurrency() : nullptr;
}

} // namespace

template <typename TBase, typename TModule>
TModule* PlayerCurrencyCollectModel<TBase, TModule>::settings() const {
    const Settings* central = Settings::def();
    return central == nullptr ? nullptr : ModuleOf<TModule>(*central);
}

// Must run after the object is fully built, because the keys and the model name come from virtual
// methods of the derived class.
template <typename TBase, typename TModule>
void PlayerCurrencyCollectModel<TBase, TModule>::Construct() {
    const TModule* module = settings();
    if (module == nullptr) {
        throw std::logic_error(std::string(modelName()) +
                               " needs the currency's module in GameCoreNewSettings.");
    }
    this->SetupEarned(earnedKey(), static_cast<double>(module->startAmount.value()));
    // Without the split SetupCollected is not called at all, and the domain provider is not
    // consulted.
    if (module->splitEarnedAndCollected) {
        SaveProperties::Api::Domain domain;
        if (collectedDomainProvider != nullptr) {
            domain = collectedDomainProvider->domain();
        }
        this->SetupCollected(collectedKey(), std::move(domain));
    }
}

template <typename TBase, typename TModule>
std::string PlayerCurrencyCollectModel<TBase, TModule>::name() {
    const TModule* module = settings();
    // An absent module yields the same empty name, and so the same single warning, as a module
    // whose name is empty.
    const std::string currencyName = module == nullptr ? std::string() : module->currencyName;
    if (currencyName.empty() && !_emptyNameWarned) {
        _emptyNameWarned = true;
        Log::Warning(std::string(modelName()) +
                     ": the currency module has no currencyName; analytics report it "
                     "under an empty name.");
    }
    return currencyName;
}

// These pair with the extern template declarations in the header; a further currency needs a line
// in both places and a ModuleOf specialization.
template class PlayerCurrencyCollectModel<EnergyCurrencyCollectModel, GameSettings::EnergyCurrencyGCSModule>;
template class PlayerCurrencyCollectModel<SoftCurrencyCollectModel, GameSettings::SoftCurrencyGCSModule>;
template class PlayerCurrencyCollectModel<HardCurrencyCollectModel, GameSettings::HardCurrencyGCSModule>;
template class PlayerCurrencyCollectModel<XPCurrencyCollectModel, GameSettings::XPCurrencyGCSModule>;
template class PlayerCurrencyCollectModel<TicketCurrencyCollectModel, GameSettings::TicketCurrencyGCSModule>;

} // namespace OrvelCore::Game::Currencies
