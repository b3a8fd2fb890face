#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/kernel/controllers/PopUpContainerType.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <string>

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::Cameras {
class CanvasesRef;
}

namespace OrvelCore::Game::Configs::DataConfigs {
class DonateButtonDataConfig;
}

namespace OrvelCore::Game::GameSettings {
class GameCurrencyGCSModule;
}

namespace OrvelCore::Game::UI {
class GameCurrencyDonateButtonPopUpView;
class MenuBlockOverlay;
} // namespace OrvelCore::Game::UI

namespace OrvelCore::Game::Currencies {

// Spawns a currency's donate buttons and runs their donations: a click that may donate and finds
// enough currency spends the capacity, flies up to maxFlyAmount icons from the counter into the
// button (the menu blocked meanwhile), then closes the button.
class GameCurrencyDonateButtonsController : public Controllers::ControllerInternal {
public:
    static void
    Describe(Engine::ClassInfo<GameCurrencyDonateButtonsController, Controllers::ControllerInternal>& c);

    Controllers::PopUpsController* popUpsController = nullptr;
    Engine::Ref<UI::MenuBlockOverlay> menuBlockOverlay;
    Engine::Ref<Cameras::CanvasesRef> canvasesRef;

    virtual GameCurrencyPresenter* presenter() = 0;
    virtual GameCurrencyCollectModel* collectModel() = 0;
    virtual const GameSettings::GameCurrencyGCSModule* settings() = 0;

    // The button of the config with that id, showing the capacity; the caller anchors it. nullptr
    // (logged) when there is no such config or its pop-up cannot be made.
    UI::GameCurrencyDonateButtonPopUpView*
    Spawn(int capacity, Enums::PopUpContainerType containerType = Enums::PopUpContainerType::UnderMenu,
          const std::string& id = "Default");

    static constexpr float closeFadeDelay = 0.2f;
    static constexpr float closeScaleDelay = 0.3f;
    static constexpr float closeDuration = 0.5f;

private:
    void OnClick(UI::GameCurrencyDonateButtonPopUpView* button,
                 const Configs::DataConfigs::DonateButtonDataConfig* config);
    void Close(UI::GameCurrencyDonateButtonPopUpView* button);
    void ReleaseMenu();
};

// A currency's donate buttons, over its presenter and player model.
template <typename TPresenter, typename TModel>
class CurrencyDonateButtonsControllerOf : public GameCurrencyDonateButtonsController {
public:
    static void
    Describe(Engine::ClassInfo<CurrencyDonateButtonsControllerOf, GameCurrencyDonateButtonsController>& c) {
        c.Inject("presenter", &CurrencyDonateButtonsControllerOf::currencyPresenter)
            .Inject("collectModel", &CurrencyDonateButtonsControllerOf::playerCollectModel);
    }

    TPresenter* currencyPresenter = nullptr;
    TModel* playerCollectModel = nullptr;

    GameCurrencyPresenter* presenter() override { return currencyPresenter; }
    GameCurrencyCollectModel* collectModel() override { return playerCollectModel; }
    const GameSettings::GameCurrencyGCSModule* settings() override { return playerCollectModel->settings(); }
};

class EnergyCurrencyDonateButtonsController
    : public CurrencyDonateButtonsControllerOf<EnergyCurrencyPresenter, PlayerEnergyCurrencyCollectModel> {
public:
    static void
    Describe(Engine::ClassInfo<EnergyCurrencyDonateButtonsController, CurrencyDonateButtonsControllerOf>&) {}
};
class SoftCurrencyDonateButtonsController
    : public CurrencyDonateButtonsControllerOf<SoftCurrencyPresenter, PlayerSoftCurrencyCollectModel> {
public:
    static void
    Describe(Engine::ClassInfo<SoftCurrencyDonateButtonsController, CurrencyDonateButtonsControllerOf>&) {}
};
class HardCurrencyDonateButtonsController
    : public CurrencyDonateButtonsControllerOf<HardCurrencyPresenter, PlayerHardCurrencyCollectModel> {
public:
    static void
    Describe(Engine::ClassInfo<HardCurrencyDonateButtonsController, CurrencyDonateButtonsControllerOf>&) {}
};
class XPCurrencyDonateButtonsController
    : public CurrencyDonateButtonsControllerOf<XPCurrencyPresenter, PlayerXPCurrencyCollectModel> {
public:
    static void
    Describe(Engine::ClassInfo<XPCurrencyDonateButtonsController, CurrencyDonateButtonsControllerOf>&) {}
};
class TicketCurrencyDonateButtonsController
    : public CurrencyDonateButtonsControllerOf<TicketCurrencyPresenter, PlayerTicketCurrencyCollectModel> {
public:
    static void
    Describe(Engine::ClassInfo<TicketCurrencyDonateButtonsController, CurrencyDonateButtonsControllerOf>&) {}
};

} // namespace OrvelCore::Game::Currencies
