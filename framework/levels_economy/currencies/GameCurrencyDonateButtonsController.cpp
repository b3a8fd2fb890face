/*
 * Makes donate buttons from their configs and carries each click through to the closed button.
 * Spawn finds the config, gets the pop-up from the pop-ups controller and hooks OnClick to it.
 * OnClick spends from the collect model and hands the icons to the presenter, whose completion
 * callback leads to Close, and Close ends in ReleaseMenu. The menu overlay is held from the
 * spending until then, so a new exit from this chain has to release it too.
 */
#include "framework/levels_economy/currencies/GameCurrencyDonateButtonsController.h"

#include "foundation/animation/CooldownPulseAnimation.h"
#include "foundation/extensions/TransformExtensions.h"
#include "framework/kernel/config/DonateButtonDataConfig.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/GameCurrencyGCSModule.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/currencies/GameCurrencyDisplay.h"
#include "framework/ui/currencies/GameCurrencyDonateButtonPopUpView.h"
#include "framework/ui/currencies/GameCurrencyPopUpFlyAnimation.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

#include <algorithm>

namespace OrvelCore::Game::Currencies {

void GameCurrencyDonateButtonsController::Describe(
    Engine::ClassInfo<GameCurrencyDonateButtonsController, Controllers::ControllerInternal>& c) {
    c.Inject("popUpsController", &GameCurrencyDonateButtonsController::popUpsController)
        .Inject("menuBlockOverlay", &GameCurrencyDonateButtonsController::menuBlockOverlay)
        .InjectOptional("canvasesRef", &GameCurrencyDonateButtonsController::canvasesRef);
}

UI::GameCurrencyDonateButtonPopUpView*
GameCurrencyDonateButtonsController::Spawn(int capacity, Enums::PopUpContainerType containerType,
                                           const std::string& id) {
    const GameSettings::GameCurrencyGCSModule* module = settings();
    const Configs::DataConfigs::DonateButtonDataConfig* config =
        module != nullptr ? module->GetDonateButtonConfigBy(id) : nullptr;
    if (config == nullptr) {
        Log::Error("No donate button config with id " + id + ".");
        return nullptr;
    }
    // No type, no pop-up from the controller and a pop-up of another class all leave button null
    // and share the one error below.
    const Engine::ComponentRegistry::Entry* type = config->popUpTypeRef.type();
    auto* button = type != nullptr
                       ? dynamic_cast<UI::GameCurrencyDonateButtonPopUpView*>(popUpsController->Spawn(
                             type->type, containerType, config->popUpId().value_or("")))
                       : nullptr;
    if (button == nullptr) {
        Log::Error("The donate button config " + id +
                   " names no donate button pop-up the pop-ups settings hold.");
        return nullptr;
    }
    button->SetCapacity(capacity);
    // The handler keeps the bare config pointer, so the settings' config has to outlive the
    // button's clicks.
    button->onClick.On([this, button, config] { OnClick(button, config); });
    return button;
}

void GameCurrencyDonateButtonsController::OnClick(
    UI::GameCurrencyDonateButtonPopUpView* button,
    const Configs::DataConfigs::DonateButtonDataConfig* config) {
    // A button without a getter may always be donated to. The getter is asked before the funds, so
    // a refused click shows no "not enough" animation.
    if (button->isCanBeDonatedGetter && !button->isCanBeDonatedGetter()) {
        button->onCantBeDonated.Dispatch();
        return;
    }
    GameCurrencyCollectModel* model = collectModel();
    // Having exactly the price is enough: with a capacity of 50, a total of 50 goes on and 49
    // stops here.
    if (model->total() < button->capacity) {
        if (UI::GameCurrencyDisplay* display = presenter()->collectedDisplay()) {
            display->PlayNotEnoughAnimation();
        }
        button->onNotEnough.Dispatch();
        return;
    }
    button->onDonateStart.Dispatch();
    if (menuBlockOverlay != nullptr) {
        // The overlay is keyed by this controller, and ReleaseMenu passes the same key to let go.
        menuBlockOverlay->Activate(this);
    }
    // The currency is spent before any icon flies, so the flight is only for show and a button
    // destroyed on the way does not change the amount.
    model->Use(button->capacity, "DonateButton", config->id, true);
    // The flight can outlast the button, so the callbacks hold a Ref and check it instead of using
    // the bare pointer.
    const Engine::Ref<UI::GameCurrencyDonateButtonPopUpView> donated(button);
    // A capacity of 100 with a maxFlyAmount of 10 flies 10 icons, while a capacity of 3 flies 3.
    const int icons = std::min(button->capacity, config->maxFlyAmount);
    presenter()->SpawnAndFlyFromCollectDisplay(
        button->transform()->position(), icons, config->flyAnimation.get(),
        [donated] {
            if (donated != nullptr && donated->pulseAnimation() != nullptr) {
                donated->pulseAnimation()->PlaySimple();
            }
        },
        [this, donated] {
            if (donated != nullptr) {
                Close(donated.get());
            } else {
                // With the button gone there is no closing tween to wait for, so the menu is
                // released right here.
                ReleaseMenu();
            }
        },
        Enums::PopUpContainerType::OverMenu);
}

void GameCurrencyDonateButtonsController::ReleaseMenu() {
    if (menuBlockOverlay != nullptr) {
        menuBlockOverlay->Deactivate(this);
    }
}

// Counted from the call, the fade runs from 0.2 to 0.7 s and the scale from 0.3 to 0.8 s. The
// scale ends last, so the clean-up and the menu's release hang on its completion.
void GameCurrencyDonateButtonsController::Close(UI::GameCurrencyDonateButtonPopUpView* button) {
    button->onDonateComplete.Dispatch();
    Engine::Transform& own = *button->transform();
    // The idle pulse gives way to the closing scale.
    Tween::Runner::of(*button).Kill(Tween::Id(&own));
    if (::UI::CanvasGroup* group = button->group()) {
        ::UI::Tweens::Fade(*group, 0.0f, closeDuration).SetDelay(closeFadeDelay).SetLink(*button);
    }
    const Engine::Ref<UI::GameCurrencyDonateButtonPopUpView> closing(button);
    Tween::ScaleLocal(own, 2.0f, closeDuration).SetDelay(closeScaleDelay).OnComplete([this, closing] {
        if (closing != nullptr) {
            if (::UI::CanvasGroup* group = closing->group()) {
                // The fade and the scale are undone before Complete, so a button that is shown
                // again does not start out transparent or enlarged.
                group->alpha = 1.0f;
            }
            Tools::TransformExtensions::Reset(*closing->transform());
            closing->Complete();
        }
        // This stands outside the null check, so a completion that finds the button gone still
        // frees the menu.
        ReleaseMenu();
    });
}

} // namespace OrvelCore::Game::Currencies
