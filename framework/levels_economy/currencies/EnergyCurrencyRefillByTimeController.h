#pragma once

#include "foundation/signals/TheValueSignals.h"
#include "foundation/tools/DateTime.h"
#include "framework/kernel/controllers/InSceneController.h"
#include "framework/kernel/save/api/TheSaveProperty.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>

namespace UI {
class CanvasGroup;
}

namespace OrvelCore::Game::Controllers {
class InitializeInOrderController;
}

namespace OrvelCore::Game::UI {
class EnergyCurrencyDisplay;
}

namespace OrvelCore::Game::Currencies {

class EnergyCurrencyPresenter;
class PlayerEnergyCurrencyCollectModel;

// Gives free energy by time below the cap: freeRefillAmountByTime every freeRefillInSeconds by the
// local clock, counted from "EnergyRefillStartTime" (the minimum date while at the cap), so that the
// intervals missed while the game was closed are paid at once, up to the cap. The energy counter's
// timer panel shows the time to the next one while below the cap.
class EnergyCurrencyRefillByTimeController : public Controllers::InSceneController {
public:
    static void
    Describe(Engine::ClassInfo<EnergyCurrencyRefillByTimeController, Controllers::InSceneController>& c);

    static constexpr int initializeOrder = 100000;
    static constexpr const char* refillStartTimeKey = "EnergyRefillStartTime";

    PlayerEnergyCurrencyCollectModel* collectModel = nullptr;
    EnergyCurrencyPresenter* presenter = nullptr;
    Controllers::InitializeInOrderController* initializeInOrderController = nullptr;

    void Construct() override;
    void Dispose() override;
    // Needs the energy presenter's collected display to be an energy display ("Can't find Energy
    // display" otherwise) and an interval above 0.
    void Initialize();
    // The timer starts when energy falls below the cap and stops at the cap.
    void ValidateSaveProperty();
    void Validate(bool animate);

    // The interval minus the seconds since the start; negative once it has passed.
    double timeToRefillInSeconds();
    bool timerPanelShowed() const { return _timerPanelShowed; }

private:
    using DateTime = OrvelCore::Tools::DateTime;

    // The stored start; one in the future (the clock was set back) counts from now.
    DateTime Start();
    void SetStart(DateTime value);

    Engine::Ref<UI::EnergyCurrencyDisplay> _display;
    Engine::Ref<::UI::CanvasGroup> _timerPanelCanvasGroup;
    std::unique_ptr<SaveProperties::Api::TheSaveProperty<DateTime>> _refillStartTimeSaveProperty;
    bool _timerPanelShowed = true;
    OrvelSignals::TheSignalUint::CallbackPtr _onEnergyChange;
};

} // namespace OrvelCore::Game::Currencies
