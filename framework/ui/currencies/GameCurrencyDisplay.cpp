/*
 * Turns amounts from a currency's presenter into label text, a pulse and a shown or hidden
 * counter. SetAmount stores and draws the value, then lets ValidateAppearance choose between Show
 * and Hide. Those two share the _showed flag and one tween id, so the latest request replaces
 * whatever the earlier one still had pending. The purchase reaction runs apart from them, on the
 * transform's own id.
 */
#include "framework/ui/currencies/GameCurrencyDisplay.h"

#include <cmath>

#include "foundation/animation/CooldownPulseAnimation.h"
#include "foundation/tools/Culture.h"
#include "foundation/tools/TextFormatter.h"
#include "foundation/tween_presets/PulseAnimations.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/GameCurrencyGCSModule.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/popups/PopUpViews.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

namespace {

// Amounts closer than this to the shown one leave the counter as it is.
constexpr float amountTolerance = 0.0001f;

} // namespace

void GameCurrencyDisplay::Describe(Engine::ClassInfo<GameCurrencyDisplay, Core::InjCoreBehaviour>& c) {
    c.Field("_type", &GameCurrencyDisplay::_type)
        .Inject("popUpsController", &GameCurrencyDisplay::popUpsController)
        .Inject("hub", &GameCurrencyDisplay::hub);
}

// A failed search is not remembered: while the reference is null, each call looks again. The two
// getters below work the same way.
CurrencyVisualPanel* GameCurrencyDisplay::visual() {
    if (_visual == nullptr) {
        _visual = GetComponentInChildren<CurrencyVisualPanel>(true);
    }
    return _visual.get();
}

Misc::CooldownPulseAnimation* GameCurrencyDisplay::cooldownPulseAnimation() {
    if (_cooldownPulseAnimation == nullptr) {
        _cooldownPulseAnimation = GetComponent<Misc::CooldownPulseAnimation>();
    }
    return _cooldownPulseAnimation.get();
}

::UI::CanvasGroup* GameCurrencyDisplay::canvasGroup() {
    if (_canvasGroup == nullptr) {
        _canvasGroup = GetComponent<::UI::CanvasGroup>();
    }
    return _canvasGroup.get();
}

void GameCurrencyDisplay::SetAmount(double value, bool animate, bool force) {
    // Compares with the last accepted amount, so small steps add up: from 5, a value of 5.00005 is
    // skipped, but 5.00012 is then taken. The stored amount starts at 0, so a first value of 0
    // needs force to reach the label and the zero rule.
    if (!force && std::abs(value - _currAmount) < static_cast<double>(amountTolerance)) {
        return;
    }
    _currAmount = value;
    if (CurrencyVisualPanel* panel = visual(); panel != nullptr && panel->txtAmount() != nullptr) {
        panel->txtAmount()->SetText(
            Tools::TextFormatter::ToIdleFormat(value, 2, 1, Tools::Culture::Invariant()));
    }
    if (animate) {
        if (Misc::CooldownPulseAnimation* pulse = cooldownPulseAnimation()) {
            pulse->PlayAdvanced();
        }
    }
    ValidateAppearance(animate);
}

void GameCurrencyDisplay::ValidateAppearance(bool animate) {
    const GameSettings::GameCurrencyGCSModule* module = settings();
    // Without the rule the counter stays as it is, so one that is already hidden is not brought
    // back here.
    if (module == nullptr || !module->hideDisplayAtZeroAmount) {
        return;
    }
    if (_currAmount <= 0.0) {
        Hide(animate, 0.0f);
    } else {
        Show(animate, 0.0f);
    }
}

void GameCurrencyDisplay::SetShownAt(float scale, float alpha, bool active) {
    // Scale and alpha are set before the object is activated, so it appears with its final values.
    transform()->SetLocalScale(Engine::Vector3(scale));
    if (::UI::CanvasGroup* group = canvasGroup()) {
        group->alpha = alpha;
    }
    sceneObject()->SetActive(active);
}

void GameCurrencyDisplay::Show(bool animate, float delay) {
    if (_showed) {
        return;
    }
    // Flips at the request, not when the animation ends, so a Hide during the delay or the fade is
    // still accepted.
    _showed = true;
    Tween::Runner& runner = Tween::Runner::of(*this);
    // Drops what a previous Hide left under this id, including a callback that would deactivate
    // the object later.
    runner.Kill(tweenId());
    if (animate) {
        Tween::ScaleLocal(*transform(), 1.0f, 0.5f)
            .SetEase(Tween::Ease::OutBack)
            .SetDelay(delay)
            .SetId(tweenId())
            .SetLink(*this);
        // With a canvas group the object is activated when the fade starts; without one it is
        // activated at once, even if the scaling is delayed.
        if (::UI::CanvasGroup* group = canvasGroup()) {
            ::UI::Tweens::Fade(*group, 1.0f, 0.5f)
                .SetDelay(delay)
                .SetId(tweenId())
                .SetLink(*this)
                .OnStart([this] { sceneObject()->SetActive(true); });
        } else {
            sceneObject()->SetActive(true);
        }
    } else if (delay > 0.0f) {
        runner.DelayedCall(delay, [this] { SetShownAt(1.0f, 1.0f, true); }).SetId(tweenId()).SetLink(*this);
    } else {
        SetShownAt(1.0f, 1.0f, true);
    }
}

void GameCurrencyDisplay::Hide(bool animate, float delay) {
    if (!_showed) {
        return;
    }
    _showed = false;
    Tween::Runner& runner = Tween::Runner::of(*this);
    // Drops a pending Show, whose delayed call could otherwise bring the counter back after this.
    runner.Kill(tweenId());
    if (animate) {
        Tween::ScaleLocal(*transform(), 0.0f, 0.5f)
            .SetEase(Tween::Ease::InBack)
            .SetDelay(delay)
            .SetId(tweenId())
            .SetLink(*this);
        if (::UI::CanvasGroup* group = canvasGroup()) {
            ::UI::Tweens::Fade(*group, 0.0f, 0.5f)
                .SetDelay(delay)
                .SetId(tweenId())
                .SetLink(*this)
                .OnComplete([this] { sceneObject()->SetActive(false); });
        } else {
            // Without a fade to end on, a timer matches the end of the scaling: a delay of 1 s
            // deactivates the object after 1.5 s.
            runner
                .DelayedCall(
                    delay + 0.5f, [this] { sceneObject()->SetActive(false); }, false)
                .SetId(tweenId())
                .SetLink(*this);
        }
    } else if (delay > 0.0f) {
        runner.DelayedCall(delay, [this] { SetShownAt(0.0f, 0.0f, false); }).SetId(tweenId()).SetLink(*this);
    } else {
        SetShownAt(0.0f, 0.0f, false);
    }
}

Engine::Vector3 GameCurrencyDisplay::GetIconPosition() {
    CurrencyVisualPanel* panel = visual();
    if (panel != nullptr && panel->icon() != nullptr) {
        return panel->icon()->transform()->position();
    }
    return transform()->position();
}

void GameCurrencyDisplay::PlayPulseCooldownAnimation() {
    if (Misc::CooldownPulseAnimation* pulse = cooldownPulseAnimation()) {
        pulse->PlaySimple();
    }
}

void GameCurrencyDisplay::PlayNotEnoughAnimation() {
    Engine::Transform& own = *transform();
    // This id is the transform's, not tweenId(), so a Show or Hide in progress is not cancelled.
    // The scale goes back to 1 so that a pulse cut short leaves no offset.
    Tween::Runner::of(*this).Kill(Tween::Id(&own));
    own.SetLocalScale(Engine::Vector3(1.0f));
    Tools::PulseAnimations::PulseScaleDefault(own, 1.0f, 1.2f, 0.5f).SetLoops(3);
    const GameSettings::GameCurrencyGCSModule* module = settings();
    if (module != nullptr && !module->notEnoughPopUpText.empty() && popUpsController != nullptr) {
        // Spawned at the first shortage and reused while it exists; the text is set only at the
        // spawn.
        if (_notEnoughPopUp == nullptr) {
            _notEnoughPopUp = popUpsController->SpawnOverWindow<NotEnoughCurrencyPopUpView>();
            if (_notEnoughPopUp != nullptr) {
                _notEnoughPopUp->SetText(module->notEnoughPopUpText);
            }
        }
        if (_notEnoughPopUp != nullptr) {
            _notEnoughPopUp->AppearForAwhileWithScaleUp(1.25f);
        }
    }
    // Sent even when the message was skipped for lack of settings, text or a pop-ups controller.
    DispatchNotEnough();
}

} // namespace OrvelCore::Game::UI
