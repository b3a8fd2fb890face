/*
 * Adds a swinging multiplier bar to the offer panel and shows the reward it would give. The bar's
 * onChange drives SetMultiplier, the offer animation starts the swing, and any of the three
 * choices stops it, fixing the multiplier. A panel without a bar behaves like the base one.
 */
#include "framework/ui/offers/RVOfferWithMultiplierPanel.h"

#include "foundation/tools/Culture.h"
#include "foundation/tools/NumberText.h"
#include "foundation/ui/UiSfxPlayers.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelCore::Game::UI {

void RVOfferWithMultiplierPanel::Init(bool hideControls) {
    RVOfferPanel::Init(hideControls);
    RVOfferMultiplierBar* bar = _multiplierBar.get();
    if (bar == nullptr) {
        return;
    }
    bar->onChange.On([this](float x) { SetMultiplier(x); });
    // Looks the bar up again at each click, since it may be gone by then.
    const auto stop = [this] {
        if (_multiplierBar != nullptr) {
            _multiplierBar->Stop();
        }
    };
    onRvClick.On(stop);
    onContinueClick.On(stop);
    onNoThanksClick.On(stop);
    if (hideControls) {
        bar->transform()->SetLocalScale(Engine::Vector3(0.0f));
    }
}

void RVOfferWithMultiplierPanel::SetMultiplier(float x) {
    const Tools::Culture& culture = Tools::Culture::Current();
    if (_txtRVTop != nullptr) {
        _txtRVTop->SetText("x" + Tools::NumberText::General(x, culture));
    }
    if (_txtRVBottom != nullptr) {
        // With 50 collected and a multiplier of 3 the top text reads x3 and the bottom one 150.
        _txtRVBottom->SetText(Tools::NumberText::General(static_cast<float>(_collectedSC) * x, culture));
    }
    if (multiplierTickUISfxPlay != nullptr) {
        multiplierTickUISfxPlay->Play();
    }
    if (hapticService != nullptr) {
        hapticService->LightImpact();
    }
}

Tween::Sequence RVOfferWithMultiplierPanel::AppearOfferAnimation(Tween::Sequence seq) {
    seq = Unscaled(seq);
    if (RVOfferMultiplierBar* bar = _multiplierBar.get()) {
        // The swing begins just before the bar grows in. These steps precede the base's, so the
        // buttons appear after the bar.
        seq.AppendCallback([barRef = _multiplierBar] {
            if (barRef != nullptr) {
                barRef->Play();
            }
        });
        seq.Append(Tween::ScaleLocal(*bar->transform(), 1.0f, 0.3f));
    }
    return RVOfferPanel::AppearOfferAnimation(seq);
}

Tween::Sequence RVOfferWithMultiplierPanel::AppearContinueAnimation(Tween::Sequence seq) {
    if (_multiplierBar != nullptr) {
        // Hides the bar immediately, not when the sequence gets to the continue button.
        _multiplierBar->sceneObject()->SetActive(false);
    }
    return RVOfferPanel::AppearContinueAnimation(seq);
}

} // namespace OrvelCore::Game::UI
