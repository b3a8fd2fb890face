#pragma once

#include <vector>

#include "foundation/signals/TheValueSignals.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}

namespace OrvelCore::Game::Currencies {
class PlayerSoftCurrencyCollectModel;
}

namespace OrvelCore::Game::Upgrades {

class UpgradesController;

// Announces on the scene hub, at every change of the player's coins, whether some upgrade can be
// bought now. A fall of the balance within 0.1 s of the last evaluation is evaluated 0.1 s after it
// instead, so that a burst of spending is looked at once, when it is over.
class UpgradesAvailabilityWatchController : public Controllers::ControllerInternal {
public:
    static void
    Describe(Engine::ClassInfo<UpgradesAvailabilityWatchController, Controllers::ControllerInternal>& c) {
        c.Inject("upgradesController", &UpgradesAvailabilityWatchController::upgradesController)
            .Inject("playerSoftCurrency", &UpgradesAvailabilityWatchController::playerSoftCurrency);
    }

    UpgradesController* upgradesController = nullptr;
    Currencies::PlayerSoftCurrencyCollectModel* playerSoftCurrency = nullptr;

    void Construct() override;
    void Dispose() override;

    // Affordable with the earned coins, below its maximum level and shown.
    bool IsCanBeUpdated(Models::UpgradePropertyModel& model);
    // Among the models made so far.
    bool IsAnyItemCanBeUpdated();
    bool IsAnyItemCanBeUpdated(const Configs::DataConfigs::Groups::UpgradesGroupDataConfig& group);
    bool
    IsAnyItemCanBeUpdated(const std::vector<const Configs::DataConfigs::UpgradePropertyDataConfig*>& configs);

private:
    void OnChange();
    void Evaluate();
    double Now() const;

    double _lastTimeCheck = -1.0;
    double _remembered = 0.0;
    bool _recheckPending = false;
    OrvelSignals::TheSignalUint::CallbackPtr _subscription;
};

} // namespace OrvelCore::Game::Upgrades
