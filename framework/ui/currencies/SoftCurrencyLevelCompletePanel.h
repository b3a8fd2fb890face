#pragma once

#include <functional>

#include "foundation/ui/IHaveAppearAnimation.h"
#include "framework/ui/views/CoreView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Handle.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::Currencies {
class PlayerSoftCurrencyCollectModel;
}

namespace OrvelCore::Game::API {
class IAdsRVRunner;
}

namespace OrvelCore::Game::UI {

class BunchPopUpsMoveAnimationPresenter;
class ICountingSfxPlayer;
class RVOfferWithMultiplierPanel;

// The coins of a level for a level-end window: it counts them up and offers a video that multiplies
// them; when the video pays, the extra coins are earned at once, a bunch of gems flies in and the
// count goes on to the multiplied amount. The window calls Init when it initialises and appends
// AppearAnimation to its show sequence.
class SoftCurrencyLevelCompletePanel : public CoreView, public IHaveAppearAnimation {
public:
    static void Describe(Engine::ClassInfo<SoftCurrencyLevelCompletePanel, CoreView>& c);

    Engine::Ref<::UI::CanvasGroup> _earnedGroup;
    Engine::Ref<::UI::Text> _txtEarned;
    Engine::Ref<RVOfferWithMultiplierPanel> _rvOfferPanel;
    Engine::Ref<Engine::Transform> _flyingIconsAnimationStartPoint;
    Engine::Ref<Engine::Transform> _flyingIconsAnimationEndPoint;

    Currencies::PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    API::IAdsRVRunner* rvRunner = nullptr;
    BunchPopUpsMoveAnimationPresenter* bunchPopUpsMoveAnimationPresenter = nullptr;
    ICountingSfxPlayer* countingSfxPlayer = nullptr;

    void Init(std::function<void()> onContinueClick);
    Tween::Sequence AppearAnimation(Tween::Sequence seq = {}) override;

    // The extra coins a video multiplier x gives on collected: x times collected less collected, in
    // single precision, to the nearest whole number (halves to even), never below 0.
    static int ExtraFor(int collected, float x);
    // Where the count ends: x times collected the same way, never below collected.
    static int MultipliedFor(int collected, float x);

private:
    void OnRvClick(int collected);
    void OnVideoClosed(int collected, float x, bool paid);
    Tween::Tweener DoCollected(int from, int to);
};

} // namespace OrvelCore::Game::UI
