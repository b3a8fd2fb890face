/*
 * Wires the video, continue and no-thanks buttons to signals and builds the sequences that bring
 * them in. Init comes first: it attaches the listeners, reads the delay and, on request, shrinks
 * the buttons to nothing. The appear methods then activate the buttons they need and append
 * scale-ins to the caller's sequence, or to a fresh one if that is inactive, and return it so that
 * more steps can follow. Each choice reaches the owner only as a signal; the panel does not act on
 * it itself.
 */
#include "framework/ui/offers/RVOfferPanel.h"

#include "foundation/ui/UiSfxPlayers.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelCore::Game::UI {

void RVOfferPanel::Describe(Engine::ClassInfo<RVOfferPanel, Core::InjCoreBehaviour>& c) {
    c.Name("RVOfferPanel")
        .Field("_txtRVTop", &RVOfferPanel::_txtRVTop)
        .Field("_txtRVBottom", &RVOfferPanel::_txtRVBottom)
        .Field("_txtContinue", &RVOfferPanel::_txtContinue)
        .Field("_txtNoThanks", &RVOfferPanel::_txtNoThanks)
        .Field("_btnRV", &RVOfferPanel::_btnRV)
        .Field("_btnContinue", &RVOfferPanel::_btnContinue)
        .Field("_btnNoThanks", &RVOfferPanel::_btnNoThanks)
        .Field("_disableNoThanksDelayAfterLevel", &RVOfferPanel::_disableNoThanksDelayAfterLevel)
        .Inject("levelManager", &RVOfferPanel::levelManager)
        .InjectOptional("buttonUiClickSfxPlayer", &RVOfferPanel::buttonUiClickSfxPlayer);
}

void RVOfferPanel::PlayClickSound() {
    // The player is an optional injection, so a panel without one is simply silent.
    if (buttonUiClickSfxPlayer != nullptr) {
        buttonUiClickSfxPlayer->Play();
    }
}

// Each call adds its listeners anew, so call it once per panel; a second call would make one press
// dispatch twice.
void RVOfferPanel::Init(bool hideControls) {
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    const GameSettings::RvAdGCSModule* rv = central != nullptr ? central->rvAd() : nullptr;
    // Without settings or their rewarded-video module the delay is 0. A value set earlier through
    // SetDelayForNoThanksButtonAppear is overwritten here, so set it after Init.
    _delayForNoThanksButtonAppear = rv != nullptr ? rv->delayForNoThanksButtonAppear.value() : 0.0f;
    if (_btnRV != nullptr) {
        _btnRV->onClick.AddListener([this] {
            if (_btnRV != nullptr) {
                // Locked before the signal goes out, so a listener may unlock the button again
                // through SetInteractableRVButton and that choice stands.
                _btnRV->SetInteractable(false);
            }
            onRvClick.Dispatch();
            PlayClickSound();
        });
    }
    if (_btnContinue != nullptr) {
        _btnContinue->onClick.AddListener([this] {
            onContinueClick.Dispatch();
            PlayClickSound();
        });
    }
    if (_btnNoThanks != nullptr) {
        _btnNoThanks->onClick.AddListener([this] {
            onNoThanksClick.Dispatch();
            PlayClickSound();
        });
    }
    if (hideControls) {
        for (::UI::Button* button : {_btnRV.get(), _btnContinue.get(), _btnNoThanks.get()}) {
            if (button != nullptr) {
                button->sceneObject()->SetActive(false);
                // AppendScaleIn tweens from the current scale to 1, so starting at 0 is what makes
                // the button visibly grow.
                button->transform()->SetLocalScale(Engine::Vector3(0.0f));
            }
        }
    }
}

Tween::Sequence RVOfferPanel::Unscaled(Tween::Sequence seq) {
    if (!seq.IsActive()) {
        seq = Tween::Runner::of(*this).NewSequence();
    }
    // Applies to the whole sequence, including steps the caller added before passing it in.
    seq.SetUpdate(true);
    return seq;
}

void RVOfferPanel::AppendScaleIn(Tween::Sequence& seq, ::UI::Button& button, bool pulse) {
    Engine::Transform& scaled = *button.transform();
    seq.Append(Tween::ScaleLocal(scaled, 1.0f, 0.3f));
    if (pulse) {
        // The pulse loops for ever, so it is started as a separate tween; appended to the
        // sequence, it would keep later steps from being reached. The callback also delays it
        // until the button has reached scale 1, from which it swings to 1.1 and back.
        seq.AppendCallback([target = Engine::Ref<::UI::Button>(&button)] {
            if (target == nullptr) {
                return;
            }
            Tween::ScaleLocal(*target->transform(), 1.1f, 0.5f)
                .SetEase(Tween::Ease::Linear)
                .SetLoops(-1, Tween::LoopType::Yoyo)
                .SetLink(*target->sceneObject());
        });
    }
}

void RVOfferPanel::AppendNoThanksDelay(Tween::Sequence& seq) {
    const int stored = levelManager != nullptr && levelManager->levelNumSaveProperty != nullptr
                           ? levelManager->levelNumSaveProperty->value()
                           : 0;
    // The stored number counts from 0, hence the + 1. With a limit of 3, a stored 2 is level 3 and
    // still waits, while a stored 3 is level 4 and does not. A missing manager or property counts
    // as level 1.
    if (_disableNoThanksDelayAfterLevel <= 0 || stored + 1 <= _disableNoThanksDelayAfterLevel) {
        seq.AppendInterval(_delayForNoThanksButtonAppear);
    }
}

Tween::Sequence RVOfferPanel::AppearAllAnimation(Tween::Sequence seq) {
    // The buttons become active at once, even if the sequence passed in still has earlier steps to
    // play.
    for (::UI::Button* button : {_btnRV.get(), _btnContinue.get(), _btnNoThanks.get()}) {
        if (button != nullptr) {
            button->sceneObject()->SetActive(true);
        }
    }
    seq = Unscaled(seq);
    if (_btnContinue != nullptr) {
        AppendScaleIn(seq, *_btnContinue, true);
    }
    if (_btnRV != nullptr) {
        AppendScaleIn(seq, *_btnRV, true);
    }
    // Steps run one after another, so the delay counts from the end of the previous scale-in. In a
    // new sequence with all buttons present and a delay of 2 s, no-thanks starts growing at 0.3 +
    // 0.3 + 2 = 2.6 s.
    AppendNoThanksDelay(seq);
    if (_btnNoThanks != nullptr) {
        AppendScaleIn(seq, *_btnNoThanks, false);
    }
    return seq;
}

Tween::Sequence RVOfferPanel::AppearOfferAnimation(Tween::Sequence seq) {
    // The continue button is left as it is; AppearContinueAnimation brings it in.
    for (::UI::Button* button : {_btnRV.get(), _btnNoThanks.get()}) {
        if (button != nullptr) {
            button->sceneObject()->SetActive(true);
        }
    }
    seq = Unscaled(seq);
    if (_btnRV != nullptr) {
        AppendScaleIn(seq, *_btnRV, true);
    }
    AppendNoThanksDelay(seq);
    if (_btnNoThanks != nullptr) {
        AppendScaleIn(seq, *_btnNoThanks, false);
    }
    return seq;
}

Tween::Sequence RVOfferPanel::AppearContinueAnimation(Tween::Sequence seq) {
    if (_btnContinue != nullptr) {
        _btnContinue->sceneObject()->SetActive(true);
    }
    seq = Unscaled(seq);
    if (_btnContinue != nullptr) {
        // Activates the button again when its turn comes, in case it was switched off while
        // earlier steps of a passed-in sequence were playing.
        seq.AppendCallback([button = _btnContinue] {
            if (button != nullptr) {
                button->sceneObject()->SetActive(true);
            }
        });
        AppendScaleIn(seq, *_btnContinue, true);
    }
    return seq;
}

void RVOfferPanel::SwitchToContinueAnimation() {
    for (::UI::Button* button : {_btnRV.get(), _btnNoThanks.get()}) {
        if (button != nullptr) {
            button->sceneObject()->SetActive(false);
        }
    }
    // The call is virtual, so a derived panel's extra steps run here too. The empty handle makes
    // Unscaled create a new sequence.
    AppearContinueAnimation(Tween::Sequence{});
}

// Passing true makes the video button usable again after a press has locked it.
void RVOfferPanel::SetInteractableRVButton(bool value) {
    if (_btnRV != nullptr) {
        _btnRV->SetInteractable(value);
    }
}

} // namespace OrvelCore::Game::UI
