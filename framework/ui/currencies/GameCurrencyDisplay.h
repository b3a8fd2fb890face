#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "foundation/signals/SignalHub.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Id.h"

namespace UI {
class CanvasGroup;
}

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::GameSettings {
class GameCurrencyGCSModule;
}

namespace OrvelCore::Game::Misc {
class CooldownPulseAnimation;
}

namespace OrvelCore::Game::UI {

class CurrencyVisualPanel;
class NotEnoughCurrencyPopUpView;

// Which amount of its currency a display is fed.
enum class GameCurrencyDisplayType { Earned = 0, Collected = 1, Total = 2 };

// The on-screen counter of one currency: an icon and an amount, fed by the currency's presenter. It
// pulses when the amount changes or an icon lands on it, hides at zero when its currency's settings
// say so, and reacts to a purchase that found too little (a shake, a short message, a hub signal).
// Its icon is where flights into the counter end and flights out of it start.
class GameCurrencyDisplay : public Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyDisplay, Core::InjCoreBehaviour>& c);

    GameCurrencyDisplayType _type = GameCurrencyDisplayType::Earned;
    Controllers::PopUpsController* popUpsController = nullptr;
    OrvelSignals::SignalHub* hub = nullptr;

    GameCurrencyDisplayType type() const { return _type; }
    double currAmount() const { return _currAmount; }
    bool showed() const { return _showed; }

    // Within 0.0001 of the shown amount nothing changes unless forced; otherwise the label shows the
    // amount in the idle format, a pulse plays when animated, and the zero rule is applied.
    void SetAmount(double value, bool animate, bool force);
    // With the currency's hideDisplayAtZeroAmount: hidden at 0 or less, shown above.
    void ValidateAppearance(bool animate);
    void Show(bool animate, float delay);
    void Hide(bool animate, float delay);
    Engine::Vector3 GetIconPosition();
    void PlayPulseCooldownAnimation();
    void PlayNotEnoughAnimation();

    // Found on first use and kept.
    CurrencyVisualPanel* visual();
    Misc::CooldownPulseAnimation* cooldownPulseAnimation();
    ::UI::CanvasGroup* canvasGroup();

    Tween::Id tweenId() const { return Tween::Id(static_cast<const Engine::Object*>(this)); }

protected:
    // The currency's settings module; null when the central settings lack it.
    virtual const GameSettings::GameCurrencyGCSModule* settings() const = 0;
    virtual void DispatchNotEnough() = 0;

private:
    void SetShownAt(float scale, float alpha, bool active);

    Engine::Ref<NotEnoughCurrencyPopUpView> _notEnoughPopUp;
    double _currAmount = 0.0;
    bool _showed = true;
    Engine::Ref<CurrencyVisualPanel> _visual;
    Engine::Ref<Misc::CooldownPulseAnimation> _cooldownPulseAnimation;
    Engine::Ref<::UI::CanvasGroup> _canvasGroup;
};

// A display of the currency whose presenter is T: registers with it when constructed, or switches
// itself off when the currency has no presenter bound.
template <typename T>
class GameCurrencyDisplayOf : public GameCurrencyDisplay {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyDisplayOf, GameCurrencyDisplay>& c) {
        c.InjectOptional("presenter", &GameCurrencyDisplayOf::presenter);
    }

    T* presenter = nullptr;

    void Construct() override {
        GameCurrencyDisplay::Construct();
        if (presenter != nullptr) {
            presenter->AddDisplay(this);
        } else {
            sceneObject()->SetActive(false);
        }
    }
};

} // namespace OrvelCore::Game::UI
