/*
 * Connects five currency counters to their own settings module and their own "not enough" signal.
 * Each settings() reads the central settings anew on every call, so nothing is cached here and a
 * module added or replaced later is picked up. Each DispatchNotEnough() passes its signal type to
 * a shared helper that sends it through the display's hub.
 */
#include "framework/ui/currencies/GameCurrencyDisplays.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"

namespace OrvelCore::Game::UI {

namespace {

using Settings = GameSettings::GameCoreNewSettings;
namespace Signals = Misc::OVSgnl::GameCurrencySignals;

// May be null, so each settings() tests the result before asking it about a module.
const Settings* Central() {
    return Settings::def();
}

// The signal type is chosen at compile time. With no hub the signal is silently dropped, so a
// display without one can still call this.
template <typename Signal>
void DispatchOn(OrvelSignals::SignalHub* hub) {
    if (hub != nullptr) {
        hub->Get<Signal>().Dispatch();
    }
}

} // namespace

const GameSettings::GameCurrencyGCSModule* EnergyCurrencyDisplay::settings() const {
    const Settings* central = Central();
    // The added flag is tested before the module is fetched, and null stands for both missing
    // settings and a module that is not added. The other four displays follow the same pattern.
    return central != nullptr && central->IsEnergyCurrencyModuleAdded() ? central->energyCurrency() : nullptr;
}
void EnergyCurrencyDisplay::DispatchNotEnough() {
    DispatchOn<Signals::NoEnoughEnergy>(hub);
}

const GameSettings::GameCurrencyGCSModule* SoftCurrencyDisplay::settings() const {
    const Settings* central = Central();
    return central != nullptr && central->IsSoftCurrencyModuleAdded() ? central->softCurrency() : nullptr;
}
void SoftCurrencyDisplay::DispatchNotEnough() {
    DispatchOn<Signals::NoEnoughSoft>(hub);
}

const GameSettings::GameCurrencyGCSModule* HardCurrencyDisplay::settings() const {
    const Settings* central = Central();
    return central != nullptr && central->IsHardCurrencyModuleAdded() ? central->hardCurrency() : nullptr;
}
void HardCurrencyDisplay::DispatchNotEnough() {
    DispatchOn<Signals::NoEnoughHard>(hub);
}

const GameSettings::GameCurrencyGCSModule* XPCurrencyDisplay::settings() const {
    const Settings* central = Central();
    return central != nullptr && central->IsXPCurrencyModuleAdded() ? central->xpCurrency() : nullptr;
}
void XPCurrencyDisplay::DispatchNotEnough() {
    DispatchOn<Signals::NoEnoughXp>(hub);
}

const GameSettings::GameCurrencyGCSModule* TicketCurrencyDisplay::settings() const {
    const Settings* central = Central();
    return central != nullptr && central->IsTicketCurrencyModuleAdded() ? central->ticketCurrency() : nullptr;
}
void TicketCurrencyDisplay::DispatchNotEnough() {
    DispatchOn<Signals::NoEnoughTickets>(hub);
}

} // namespace OrvelCore::Game::UI
