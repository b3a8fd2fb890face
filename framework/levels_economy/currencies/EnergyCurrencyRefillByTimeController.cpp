/*
 * Pays energy for elapsed clock time while the total is below the cap, and keeps a countdown on
 * the energy display. Initialize must run first: it finds the display, creates the saved start
 * time and then has Validate run at once and every second after. The start time is the state the
 * methods share, with the minimum date meaning that no countdown runs. Energy changes reach
 * ValidateSaveProperty, which starts or clears it, while Validate pays the intervals that are due
 * and moves it forward.
 */
#include "framework/levels_economy/currencies/EnergyCurrencyRefillByTimeController.h"

#include "foundation/tools/DateTimeUtils.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/ui/currencies/GameCurrencyDisplays.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

#include <chrono>
#include <cmath>

namespace OrvelCore::Game::Currencies {

namespace {

constexpr float fadeDuration = 0.3f;

} // namespace

void EnergyCurrencyRefillByTimeController::Describe(
    Engine::ClassInfo<EnergyCurrencyRefillByTimeController, Controllers::InSceneController>& c) {
    c.Inject("collectModel", &EnergyCurrencyRefillByTimeController::collectModel)
        .Inject("presenter", &EnergyCurrencyRefillByTimeController::presenter)
        .Inject("initializeInOrderController",
                &EnergyCurrencyRefillByTimeController::initializeInOrderController);
}

void EnergyCurrencyRefillByTimeController::Construct() {
    initializeInOrderController->Add([this] { Initialize(); }, initializeOrder, true);
}

void EnergyCurrencyRefillByTimeController::Initialize() {
    _display = dynamic_cast<UI::EnergyCurrencyDisplay*>(presenter->collectedDisplay());
    if (_display == nullptr) {
        Log::Error("Can't find Energy display");
        return;
    }
    // Validate divides by this interval. Returning before the save property exists also keeps
    // Validate inert, because it stops on a null property.
    if (collectModel->settings()->freeRefillInSeconds <= 0) {
        Log::Error(
            "EnergyCurrencyGCSModule.freeRefillInSeconds must be above 0: energy is not refilled by time.");
        return;
    }
    Engine::SceneObject* displayObject = _display->sceneObject();
    // The panel is optional: without one energy is still refilled, and just the label and the
    // fades are skipped.
    if (UI::LabelDataPanel* panel = _display->timerPanel()) {
        _timerPanelCanvasGroup = panel->sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
    }
    _refillStartTimeSaveProperty = std::make_unique<SaveProperties::Api::TheSaveProperty<DateTime>>(
        refillStartTimeKey, DateTime::min(), std::nullopt, displayObject);
    // Runs before the first Validate, so that a start time left from a full counter is cleared and
    // a missing one is set.
    ValidateSaveProperty();
    const Engine::Ref<UI::EnergyCurrencyDisplay> display = _display;
    _onEnergyChange = collectModel->onChange().On([this, display](unsigned int) {
        // The start time goes with the display's object.
        if (display != nullptr) {
            ValidateSaveProperty();
        }
    });
    // Intervals missed while the game was closed are paid here, with the panel set without a fade.
    Validate(false);
    Tween::Runner::of(*displayObject)
        .DelayedCall(
            1.0f, [this] { Validate(true); }, true)
        .SetLoops(-1)
        .SetId(Tween::Id(this))
        .SetLink(*displayObject);
}

void EnergyCurrencyRefillByTimeController::Dispose() {
    // The handle is still null when Initialize stopped early, and then there is nothing to
    // unsubscribe.
    if (_onEnergyChange != nullptr) {
        collectModel->onChange().Off(_onEnergyChange);
        _onEnergyChange = nullptr;
    }
    if (_display != nullptr) {
        Tween::Runner::of(*_display).Kill(Tween::Id(this));
    }
    InSceneController::Dispose();
}

EnergyCurrencyRefillByTimeController::DateTime EnergyCurrencyRefillByTimeController::Start() {
    const DateTime start = _refillStartTimeSaveProperty->value();
    const DateTime now = std::chrono::system_clock::now();
    // Reading can also write: a start in the future is replaced by now, since it would make the
    // wait longer than a whole interval.
    if (start != DateTime::min() && start > now) {
        SetStart(now);
        return now;
    }
    return start;
}

void EnergyCurrencyRefillByTimeController::SetStart(DateTime value) {
    _refillStartTimeSaveProperty->SetValue(value);
}

double EnergyCurrencyRefillByTimeController::timeToRefillInSeconds() {
    return OrvelCore::Tools::DateTimeUtils::CalcLeftSeconds(Start(),
                                                            collectModel->settings()->freeRefillInSeconds);
}

void EnergyCurrencyRefillByTimeController::ValidateSaveProperty() {
    const int cap = collectModel->settings()->freeRefillCap;
    if (collectModel->total() >= cap) {
        SetStart(DateTime::min());
    } else if (Start() == DateTime::min()) {
        SetStart(std::chrono::system_clock::now());
    }
}

void EnergyCurrencyRefillByTimeController::Validate(bool animate) {
    if (_display == nullptr || _refillStartTimeSaveProperty == nullptr) {
        return;
    }
    const GameSettings::EnergyCurrencyGCSModule& settings = *collectModel->settings();
    const int cap = settings.freeRefillCap;
    UI::LabelDataPanel* panel = _display->timerPanel();
    ::UI::CanvasGroup* group = _timerPanelCanvasGroup.get();
    if (collectModel->total() >= cap) {
        // The flag begins as true, so the first call at the cap still hides the panel; later calls
        // at the cap return here.
        if (!_timerPanelShowed) {
            return;
        }
        _timerPanelShowed = false;
        if (panel == nullptr || group == nullptr) {
            return;
        }
        Tween::Runner::of(*group).KillTarget(group);
        if (animate) {
            // The panel may be destroyed before the fade ends, so the callback holds a Ref and
            // checks it.
            const Engine::Ref<UI::LabelDataPanel> faded(panel);
            ::UI::Tweens::Fade(*group, 0.0f, fadeDuration).OnComplete([faded] {
                if (faded != nullptr) {
                    faded->sceneObject()->SetActive(false);
                }
            });
        } else {
            panel->sceneObject()->SetActive(false);
            group->alpha = 0.0f;
        }
        return;
    }
    if (!_timerPanelShowed) {
        _timerPanelShowed = true;
        if (panel != nullptr && group != nullptr) {
            // Stops a fade-out still in progress, whose completion would otherwise switch off the
            // panel just shown.
            Tween::Runner::of(*group).KillTarget(group);
            panel->sceneObject()->SetActive(true);
            if (animate) {
                ::UI::Tweens::Fade(*group, 1.0f, fadeDuration);
            } else {
                group->alpha = 1.0f;
            }
        }
    }
    // A countdown that starts now has no time behind it, so nothing is paid in this call.
    if (Start() == DateTime::min()) {
        SetStart(std::chrono::system_clock::now());
        return;
    }
    const double interval = settings.freeRefillInSeconds;
    if (timeToRefillInSeconds() <= 0.0) {
        // With an interval of 300 seconds and 750 gone, left is -450, q is 1.5 and n is 1. That
        // pays n + 1 = 2 intervals, and the remaining half, 150 seconds, is carried into the new
        // start. Exactly 0 left pays one interval and carries nothing.
        const double left = timeToRefillInSeconds();
        const float q = std::abs(static_cast<float>(left / interval));
        const float n = std::floor(q);
        // Limits the payment however many intervals have passed: a cap of 5 and a total of 4 leave
        // room for 1.
        const double room = cap - std::trunc(collectModel->total());
        const double amount =
            std::min(static_cast<double>(settings.freeRefillAmountByTime) * (n + 1.0f), room);
        if (amount > 0.0) {
            collectModel->Earn(amount, "Timer", "Refill", true);
        }
        if (collectModel->total() >= cap) {
            SetStart(DateTime::min());
            // The total is now at the cap, so the nested call takes the branch at the top, which
            // hides the panel and returns.
            Validate(animate);
            return;
        }
        // The part of an interval already gone still counts.
        const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(static_cast<double>(q - n) * interval));
        SetStart(std::chrono::system_clock::now() - elapsed);
    }
    if (panel != nullptr) {
        // Read again after the start has moved, so the label shows the wait for the next payment:
        // 150 seconds in the example above.
        panel->SetLabel(OrvelCore::Tools::DateTimeUtils::SecondsToMMSSFormat(timeToRefillInSeconds()));
    }
}

} // namespace OrvelCore::Game::Currencies
