#pragma once

#include "foundation/signals/TheValueSignals.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Id.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace OrvelCore::Game::UI {

// The pivot axes a layout drives (flags).
enum class Axis2D { None = 0, X = 1, Y = 2 };

// Cards laid over one another: the group moves each child's pivot, so that unfolded they fan out and
// folded they close into a tight pile that ripples now and then. Child i of n gets the pivot
// start + spacing x (n - 1 - i) on the driven axes: the last child sits at the start pivot.
class PivotStackLayout : public ::UI::LayoutGroup {
public:
    static void Describe(Engine::ClassInfo<PivotStackLayout, ::UI::LayoutGroup>& c);

    bool unfold = false;
    Axis2D pivots = Axis2D::None;
    // With this many children or fewer the stack stays unfolded and never animates.
    int disableAnimationForAmount = 1;
    Engine::Vector2 unfoldStartPivot{0.5f};
    Engine::Vector2 unfoldSpacing{0.0f};
    float unfoldDuration = 0.5f;
    Tween::Ease unfoldEase = Tween::Ease::OutBack;
    Engine::Vector2 foldStartPivot{0.5f};
    Engine::Vector2 foldSpacing{0.0f};
    float foldDuration = 0.35f;
    Tween::Ease foldEase = Tween::Ease::OutQuad;
    // After an unfold the stack folds again this long (unscaled) after the animation; 0 or less: never.
    float autoFoldSec = 3.0f;
    bool attractionWhenFolded = true;
    Engine::Vector2 attractionStep{0.1f, 0.0f};
    float attractionDuration = 0.2f;
    Tween::Ease attractionEase = Tween::Ease::Linear;
    float attractionInterval = 1.5f;
    float attractionDelayStep = 0.15f;

    // Dispatched with (unfold or animations disabled).
    OrvelSignals::TheSignalBool onChange;

    bool isAnimationsDisabled() const;

    void Fold() { Fold(foldDuration); }
    void Unfold() { Unfold(unfoldDuration); }
    void Fold(float duration);
    void Unfold(float duration);

    // Puts every child's pivot at start + spacing x (n - 1 - i) and remembers both.
    void SetPivots(const Engine::Vector2& start, const Engine::Vector2& spacing);

    // The key of the layout's tweens.
    Tween::Id tweenId() const { return Tween::Id(static_cast<const Engine::Object*>(this)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Shows the state (and starts the ripple when folded) as the object is created.
    void Awake() override;

    // The pivots of the current state, the ripple when folded, then onChange.
    virtual void ValidateInternal();

private:
    Tween::Tweener Animate(float duration, Tween::Ease ease, const Engine::Vector2& startEnd,
                           const Engine::Vector2& spacingEnd);
    void TryAttraction();
    Engine::Vector2 PivotOf(const Engine::Vector2& current, const Engine::Vector2& start,
                            const Engine::Vector2& spacing, std::size_t index, std::size_t count) const;

    Engine::Vector2 _currStart{0.5f};
    Engine::Vector2 _currSpacing{0.0f};
};

} // namespace OrvelCore::Game::UI
