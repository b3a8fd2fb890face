#pragma once

#include <string>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Id.h"

namespace OrvelCore::Game::UI {

class GameCurrencyFlyingPopUpView;

// How a currency icon flies to its end point: an authored data asset picked by its id from the common
// currency settings ("Default" throughout). The animation completes the icon when it arrives.
class GameCurrencyPopUpFlyAnimation : public Engine::Asset {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyPopUpFlyAnimation, Engine::Asset>& c) {
        c.Field("_id", &GameCurrencyPopUpFlyAnimation::_id);
    }

    std::string _id;
    const std::string& id() const { return _id; }

    // Kills the free-standing tweens keyed by this animation (flights under way live in their own
    // sequences and go on), then plays the flight on seq or a new sequence keyed by the icon and
    // linked to its object.
    Tween::Sequence Play(GameCurrencyFlyingPopUpView& popUp, int index, const Engine::Vector3& startWorldPos,
                         const Engine::Vector3& endCanvasWorldPos, Tween::Sequence seq = {});

    Tween::Id tweenId() const { return Tween::Id(static_cast<const Engine::Object*>(this)); }

protected:
    virtual void PlayInternal(GameCurrencyFlyingPopUpView& popUp, int index,
                              const Engine::Vector3& startWorldPos, const Engine::Vector3& endCanvasWorldPos,
                              Tween::Sequence& seq) = 0;
};

// The icon is placed over the start, grows from nothing (when applyScaleAnimation) and, after a
// random delay in [0.1, 0.5] s or 0.1 s per index, moves to the end in 0.5 s (InQuad).
class DefaultGameCurrencyPopUpFlyAnimation : public GameCurrencyPopUpFlyAnimation {
public:
    static void
    Describe(Engine::ClassInfo<DefaultGameCurrencyPopUpFlyAnimation, GameCurrencyPopUpFlyAnimation>& c) {
        c.Name("DefaultGameCurrencyPopUpFlyAnimation")
            .Field("applyScaleAnimation", &DefaultGameCurrencyPopUpFlyAnimation::applyScaleAnimation)
            .Field("applyIndexInsteadOfRandom",
                   &DefaultGameCurrencyPopUpFlyAnimation::applyIndexInsteadOfRandom);
    }

    bool applyScaleAnimation = true;
    bool applyIndexInsteadOfRandom = false;

protected:
    void PlayInternal(GameCurrencyFlyingPopUpView& popUp, int index, const Engine::Vector3& startWorldPos,
                      const Engine::Vector3& endCanvasWorldPos, Tween::Sequence& seq) override;
};

} // namespace OrvelCore::Game::UI
