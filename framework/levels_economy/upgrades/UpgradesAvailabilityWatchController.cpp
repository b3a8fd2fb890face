/*
 * Turns changes of the coin balance into one of two hub signals: some upgrade can be bought, or
 * none can. Construct remembers the balance and subscribes; a change then either evaluates the
 * upgrades at once or, for a fall soon after an evaluation, leaves it to one delayed call on the
 * level's tween runner. Dispose ends both the subscription and the delayed call. The availability
 * checks can also be asked directly and dispatch nothing.
 */
#include "framework/levels_economy/upgrades/UpgradesAvailabilityWatchController.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/upgrades/UpgradesController.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"

namespace OrvelCore::Game::Upgrades {

namespace Signals = Misc::OVSgnl::UpgradesSignals;

namespace {

// Falls of the balance this soon after an evaluation wait for the burst to end.
constexpr double spendingBurst = 0.1;

} // namespace

void UpgradesAvailabilityWatchController::Construct() {
    ControllerInternal::Construct();
    if (playerSoftCurrency == nullptr) {
        return;
    }
    _remembered = playerSoftCurrency->earned();
    _subscription = playerSoftCurrency->onChange().On([this](unsigned int) { OnChange(); });
}

void UpgradesAvailabilityWatchController::Dispose() {
    if (_subscription != nullptr && playerSoftCurrency != nullptr) {
        playerSoftCurrency->onChange().Off(_subscription);
        _subscription = nullptr;
    }
    if (level != nullptr) {
        // The delayed call captures this, so it is killed here by the id it was given in OnChange.
        Tween::Runner::of(*level).Kill(Tween::Id(static_cast<const void*>(this)));
    }
    ControllerInternal::Dispose();
}

double UpgradesAvailabilityWatchController::Now() const {
    return level != nullptr ? Engine::World::of(*level).clock().time : 0.0;
}

bool UpgradesAvailabilityWatchController::IsCanBeUpdated(Models::UpgradePropertyModel& model) {
    return playerSoftCurrency != nullptr && playerSoftCurrency->earned() >= model.price() &&
           !model.isMaxLevel() && model.reveal == Models::UpgradePropertyModel::Reveal::Showed;
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated() {
    if (upgradesController == nullptr) {
        return false;
    }
    for (const auto& model : upgradesController->models()) {
        if (IsCanBeUpdated(*model)) {
            return true;
        }
    }
    return false;
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(
    const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& group) {
    std::vector<const Configs::DataConfigs::UpgradePropertyDataConfig*> configs;
    for (const auto& item : group.items) {
        configs.push_back(item.get());
    }
    return IsAnyItemCanBeUpdated(configs);
}

bool UpgradesAvailabilityWatchController::IsAnyItemCanBeUpdated(
    const std::vector<const Configs::DataConfigs::UpgradePropertyDataConfig*>& configs) {
    if (upgradesController == nullptr) {
        return false;
    }
    for (const auto* config : configs) {
        if (config == nullptr) {
            continue;
        }
        // GetModel makes a model for a config whose id it has not met, so asking about a group can
        // add to the models that the overload without arguments goes through.
        if (Models::UpgradePropertyModel* model = upgradesController->GetModel(*config);
            model != nullptr && IsCanBeUpdated(*model)) {
            return true;
        }
    }
    return false;
}

void UpgradesAvailabilityWatchController::OnChange() {
    if (hub == nullptr) {
        return;
    }
    const double earned = playerSoftCurrency->earned();
    // With nothing left the answer is given without looking at the models or the time.
    if (earned == 0.0) {
        hub->Get<Signals::UpgradeIsNotAvailable>().Dispatch();
        return;
    }
    const double previous = _remembered;
    _remembered = earned;
    // A negative _lastTimeCheck means no evaluation yet, so the first change is not held back.
    // Only falls wait: a rise is evaluated at once even inside the 0.1 s.
    if (_lastTimeCheck >= 0.0 && Now() - _lastTimeCheck < spendingBurst && previous > earned) {
        if (!_recheckPending && level != nullptr) {
            _recheckPending = true;
            // The wait runs from the last evaluation, not from this fall: evaluated at 2.00 s and
            // falling at 2.02 s, it is 0.08 s. Further falls before then add no second call, and
            // Evaluate reads the balance of its own moment.
            const auto wait = static_cast<float>(_lastTimeCheck + spendingBurst - Now());
            Tween::Runner::of(*level)
                .DelayedCall(
                    wait,
                    [this] {
                        // Cleared before Evaluate, so that a listener which spends coins during
                        // the dispatch can set a new wait.
                        _recheckPending = false;
                        Evaluate();
                    },
                    false)
                .SetId(Tween::Id(static_cast<const void*>(this)));
        }
        return;
    }
    Evaluate();
}

void UpgradesAvailabilityWatchController::Evaluate() {
    if (hub == nullptr) {
        return;
    }
    _lastTimeCheck = Now();
    if (IsAnyItemCanBeUpdated()) {
        hub->Get<Signals::UpgradeIsAvailable>().Dispatch();
    } else {
        hub->Get<Signals::UpgradeIsNotAvailable>().Dispatch();
    }
}

} // namespace OrvelCore::Game::Upgrades
