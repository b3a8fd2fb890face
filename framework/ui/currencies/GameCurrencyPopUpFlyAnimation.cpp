/*
 * Flies one currency icon from its start to a counter and completes it on arrival. Play prepares
 * the sequence and its keys, then hands it to PlayInternal, which places the icon and adds the
 * scale and move tweens. Two keys are in use: the sequence carries the icon's id, while the tweens
 * inside carry the animation asset's id, which many icons may share.
 */
#include "framework/ui/currencies/GameCurrencyPopUpFlyAnimation.h"

#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelCore::Game::UI {

Tween::Sequence GameCurrencyPopUpFlyAnimation::Play(GameCurrencyFlyingPopUpView& popUp, int index,
                                                    const Engine::Vector3& startWorldPos,
                                                    const Engine::Vector3& endCanvasWorldPos,
                                                    Tween::Sequence seq) {
    Tween::Runner& runner = Tween::Runner::of(popUp);
    runner.Kill(tweenId());
    if (!seq.IsActive()) {
        seq = runner.NewSequence();
    }
    // The link ties the sequence to the icon's object, and the icon's id lets one flight be
    // addressed apart from others using the same asset.
    seq.SetId(popUp.viewId()).SetLink(popUp);
    PlayInternal(popUp, index, startWorldPos, endCanvasWorldPos, seq);
    return seq;
}

void DefaultGameCurrencyPopUpFlyAnimation::PlayInternal(GameCurrencyFlyingPopUpView& popUp, int index,
                                                        const Engine::Vector3& startWorldPos,
                                                        const Engine::Vector3& endCanvasWorldPos,
                                                        Tween::Sequence& seq) {
    Engine::Transform& icon = *popUp.transform();
    WorldSpaceToCanvasSpaceConverter* converter = popUp.worldSpace();
    // Without a converter the start point is used as it is, the same as for a start on the canvas.
    if (popUp.startOnCanvas || converter == nullptr) {
        icon.SetPosition(startWorldPos);
    } else {
        converter->SetWorldPosition(startWorldPos);
        converter->Validate(0.0f);
        converter->Validate(0.0f);
    }
    if (applyScaleAnimation) {
        // The tween grows from the current scale, so the icon must be at zero first.
        icon.SetLocalScale(Engine::Vector3(0.0f));
        seq.Insert(0.0f, Tween::ScaleLocal(icon, 1.0f, 0.5f).SetEase(Tween::Ease::OutBack).SetId(tweenId()));
    }
    const Engine::Transform* parent = icon.parent();
    // MoveLocal works in the parent's space, so the end point is converted once here. If the
    // parent moves during the flight, the target moves with it.
    const Engine::Vector3 target =
        parent != nullptr ? parent->InverseTransformPoint(endCanvasWorldPos) : endCanvasWorldPos;
    // With index 3 the move starts at 0.3 s and ends at 0.8 s, so icons arrive in a row. With the
    // random delay they arrive between 0.6 s and 1.0 s.
    const float startTime =
        applyIndexInsteadOfRandom ? 0.1f * static_cast<float>(index) : Engine::Random::Range(0.1f, 0.5f);
    seq.Insert(startTime, Tween::MoveLocal(icon, target, 0.5f).SetEase(Tween::Ease::InQuad).SetId(tweenId()));
    seq.OnComplete([view = Engine::Ref<GameCurrencyFlyingPopUpView>(&popUp)] {
        if (view != nullptr) {
            // The full scale is restored before the view is completed, so a reused icon does not
            // start out with a leftover scale.
            view->transform()->SetLocalScale(Engine::Vector3(1.0f));
            view->Complete();
        }
    });
}

} // namespace OrvelCore::Game::UI
