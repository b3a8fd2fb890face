/*
 * Runs the button's side of a donation: it shows the capacity, passes clicks on as a signal and
 * pulses while enabled. The button listener is added in Awake, the pulse starts and stops with
 * OnEnable and OnDisable, and CompleteInternal clears what the last user attached.
 */
#include "framework/ui/currencies/GameCurrencyDonateButtonPopUpView.h"

#include "foundation/animation/CooldownPulseAnimation.h"
#include "foundation/tools/Culture.h"
#include "foundation/tools/TextFormatter.h"
#include "foundation/tween_presets/PulseAnimations.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"

namespace OrvelCore::Game::UI {

Misc::CooldownPulseAnimation* GameCurrencyDonateButtonPopUpView::pulseAnimation() {
    // A failed lookup is not remembered, so it is tried again on the next call.
    if (_pulseAnimation == nullptr) {
        _pulseAnimation = GetComponent<Misc::CooldownPulseAnimation>();
    }
    return _pulseAnimation.get();
}

void GameCurrencyDonateButtonPopUpView::SetCapacity(int value) {
    // Stored even without a label, since the value matters beyond its text.
    capacity = value;
    if (_txtCapacity != nullptr) {
        _txtCapacity->SetText(Tools::TextFormatter::ToIdleFormat(value, 2, 1, Tools::Culture::Invariant()));
    }
}

void GameCurrencyDonateButtonPopUpView::Awake() {
    if (_btn != nullptr) {
        _btn->onClick.AddListener([this] { onClick.Dispatch(); });
    }
}

void GameCurrencyDonateButtonPopUpView::OnEnable() {
    // Loops without end, so OnDisable has to kill it.
    Tools::PulseAnimations::PulseScaleDefault(*transform(), 1.0f, 1.1f, 1.0f).SetLoops(-1);
}

void GameCurrencyDonateButtonPopUpView::OnDisable() {
    Engine::Transform* own = transform();
    Tween::Runner::of(*this).Kill(Tween::Id(own));
}

void GameCurrencyDonateButtonPopUpView::CompleteInternal() {
    // Clears the signal's listeners but not the button's own one from Awake, so clicks still reach
    // the next user's listeners.
    onClick.OffAll();
    onNotEnough.OffAll();
    onDonateStart.OffAll();
    onDonateComplete.OffAll();
    onCantBeDonated.OffAll();
    isCanBeDonatedGetter = nullptr;
}

} // namespace OrvelCore::Game::UI
