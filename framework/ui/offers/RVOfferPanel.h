#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "foundation/signals/TheSignal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Handle.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::Levels {
class LevelManager;
}

namespace OrvelCore::Game::UI {

class IButtonUiClickSfxPlayer;

// The choices of a level-end window or dialog that offers a rewarded video: the video button, a
// continue button and a no-thanks button shown only after a delay on the early levels. The appear
// animations run on unscaled time, so they play while the game is paused; the buttons' idle pulses
// run on scaled time and hold still then.
class RVOfferPanel : public Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<RVOfferPanel, Core::InjCoreBehaviour>& c);

    Engine::Ref<::UI::Text> _txtRVTop;
    Engine::Ref<::UI::Text> _txtRVBottom;
    Engine::Ref<::UI::Text> _txtContinue;
    Engine::Ref<::UI::Text> _txtNoThanks;
    Engine::Ref<::UI::Button> _btnRV;
    Engine::Ref<::UI::Button> _btnContinue;
    Engine::Ref<::UI::Button> _btnNoThanks;
    // The last level (counted from 1) that still delays the no-thanks button; 0 or less: every level.
    int _disableNoThanksDelayAfterLevel = -1;

    Levels::LevelManager* levelManager = nullptr;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

    OrvelSignals::TheSignal<> onRvClick;
    OrvelSignals::TheSignal<> onContinueClick;
    OrvelSignals::TheSignal<> onNoThanksClick;

    float delayForNoThanksButtonAppear() const { return _delayForNoThanksButtonAppear; }
    void SetDelayForNoThanksButtonAppear(float value) { _delayForNoThanksButtonAppear = value; }

    // Takes the delay from the rewarded-video settings and wires the buttons (one video per offer);
    // hideControls deactivates the three buttons at scale 0.
    virtual void Init(bool hideControls);
    virtual Tween::Sequence AppearAllAnimation(Tween::Sequence seq = {});
    virtual Tween::Sequence AppearOfferAnimation(Tween::Sequence seq = {});
    virtual Tween::Sequence AppearContinueAnimation(Tween::Sequence seq = {});
    // Leaves only the continue button.
    void SwitchToContinueAnimation();
    void SetInteractableRVButton(bool value);

protected:
    // The sequence given or a new one, on unscaled time.
    Tween::Sequence Unscaled(Tween::Sequence seq);
    // The button's scale-in followed by its idle pulse.
    void AppendScaleIn(Tween::Sequence& seq, ::UI::Button& button, bool pulse);
    void AppendNoThanksDelay(Tween::Sequence& seq);
    void PlayClickSound();

private:
    float _delayForNoThanksButtonAppear = 0.0f;
};

} // namespace OrvelCore::Game::UI
