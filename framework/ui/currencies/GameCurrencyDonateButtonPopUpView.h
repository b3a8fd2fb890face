#pragma once

#include <functional>

#include "foundation/signals/TheSignal.h"
#include "framework/ui/popups/PopUpView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::Misc {
class CooldownPulseAnimation;
}

namespace OrvelCore::Game::UI {

// A world-anchored button that spends currency by flying icons into itself: each click donates
// `capacity`. It pulses while enabled; the donate-buttons controller runs the donation.
class GameCurrencyDonateButtonPopUpView : public PopUpView {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyDonateButtonPopUpView, PopUpView>& c) {
        c.Name("GameCurrencyDonateButtonPopUpView")
            .Field("_txtCapacity", &GameCurrencyDonateButtonPopUpView::_txtCapacity)
            .Field("_btn", &GameCurrencyDonateButtonPopUpView::_btn);
    }

    Engine::Ref<::UI::Text> _txtCapacity;
    Engine::Ref<::UI::Button> _btn;

    int capacity = 0;
    OrvelSignals::TheSignal<> onClick;
    OrvelSignals::TheSignal<> onCantBeDonated;
    OrvelSignals::TheSignal<> onNotEnough;
    OrvelSignals::TheSignal<> onDonateStart;
    OrvelSignals::TheSignal<> onDonateComplete;
    // Asked on each click; empty means always allowed.
    std::function<bool()> isCanBeDonatedGetter;

    // Of the same object, fetched on first use.
    Misc::CooldownPulseAnimation* pulseAnimation();

    // Stores the capacity and shows it in the idle format.
    void SetCapacity(int value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Forgets every listener and the donation condition of this use: a recycled button must not call
    // back into an owner of its previous use.
    void CompleteInternal() override;

private:
    Engine::Ref<Misc::CooldownPulseAnimation> _pulseAnimation;
};

// The XP currency's donate button (its own pool key).
class XPDonateButtonPopUpView : public GameCurrencyDonateButtonPopUpView {
public:
    static void Describe(Engine::ClassInfo<XPDonateButtonPopUpView, GameCurrencyDonateButtonPopUpView>& c) {
        c.Name("XPDonateButtonPopUpView");
    }
};

} // namespace OrvelCore::Game::UI
