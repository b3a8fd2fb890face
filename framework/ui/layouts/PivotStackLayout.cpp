/*
 * Keeps a stack of cards in one of two poses by writing the children's pivots. Every layout pass
 * and Awake end in ValidateInternal, which puts the current pose in place without animation, while
 * Fold and Unfold tween towards it. Both routes go through SetPivots, which records the pose last
 * written, so a new animation can start from wherever the previous one stopped. The animation, the
 * automatic fold and the folded ripple share one tween id, and starting one first kills whatever
 * else runs under it.
 */
#include "framework/ui/layouts/PivotStackLayout.h"

#include "platform/tween/LoopType.h"
#include "platform/tween/Runner.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Game::UI {

void PivotStackLayout::Describe(Engine::ClassInfo<PivotStackLayout, ::UI::LayoutGroup>& c) {
    c.Name("PivotStackLayout")
        .Field("unfold", &PivotStackLayout::unfold)
        .Field("pivots", &PivotStackLayout::pivots)
        .Field("disableAnimationForAmount", &PivotStackLayout::disableAnimationForAmount)
        .Field("unfoldStartPivot", &PivotStackLayout::unfoldStartPivot)
        .Field("unfoldSpacing", &PivotStackLayout::unfoldSpacing)
        .Field("unfoldDuration", &PivotStackLayout::unfoldDuration)
        .Field("unfoldEase", &PivotStackLayout::unfoldEase)
        .Field("foldStartPivot", &PivotStackLayout::foldStartPivot)
        .Field("foldSpacing", &PivotStackLayout::foldSpacing)
        .Field("foldDuration", &PivotStackLayout::foldDuration)
        .Field("foldEase", &PivotStackLayout::foldEase)
        .Field("autoFoldSec", &PivotStackLayout::autoFoldSec)
        .Field("attractionWhenFolded", &PivotStackLayout::attractionWhenFolded)
        .Field("attractionStep", &PivotStackLayout::attractionStep)
        .Field("attractionDuration", &PivotStackLayout::attractionDuration)
        .Field("attractionEase", &PivotStackLayout::attractionEase)
        .Field("attractionInterval", &PivotStackLayout::attractionInterval)
        .Field("attractionDelayStep", &PivotStackLayout::attractionDelayStep);
}

bool PivotStackLayout::isAnimationsDisabled() const {
    // Counts the children collected by the last horizontal pass, so the answer can change as cards
    // come and go. With a limit of 1, zero or one child gives true and two give false.
    return disableAnimationForAmount >= static_cast<int>(rectChildren().size());
}

void PivotStackLayout::Awake() {
    // The children are collected by the first pass; the state is shown before that.
    LayoutGroup::CalculateLayoutInputHorizontal();
    ValidateInternal();
}

void PivotStackLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    ValidateInternal();
}

void PivotStackLayout::CalculateLayoutInputVertical() {
    ValidateInternal();
}

void PivotStackLayout::SetLayoutHorizontal() {
    ValidateInternal();
}

void PivotStackLayout::SetLayoutVertical() {
    ValidateInternal();
}

void PivotStackLayout::ValidateInternal() {
    const bool disabled = isAnimationsDisabled();
    if (unfold || disabled) {
        SetPivots(unfoldStartPivot, unfoldSpacing);
    } else {
        // The folded pose has to be written before the ripple is built, because TryAttraction
        // derives its targets from the stored start and spacing.
        SetPivots(foldStartPivot, foldSpacing);
        TryAttraction();
    }
    // Sent on every pass, even if nothing changed, so listeners must cope with receiving the same
    // value repeatedly.
    onChange.Dispatch(unfold || disabled);
}

Engine::Vector2 PivotStackLayout::PivotOf(const Engine::Vector2& current, const Engine::Vector2& start,
                                          const Engine::Vector2& spacing, std::size_t index,
                                          std::size_t count) const {
    // With start 0.5, spacing 0.1 and three children, indices 0, 1 and 2 get 0.7, 0.6 and 0.5. The
    // subtraction is unsigned, so index must be below count or it wraps round to a huge number.
    const Engine::Vector2 wanted = start + spacing * static_cast<float>(count - 1 - index);
    Engine::Vector2 pivot = current;
    // An axis whose flag is not set keeps the child's current value, so it can be set up by other
    // means.
    if ((static_cast<int>(pivots) & static_cast<int>(Axis2D::X)) != 0) {
        pivot.x = wanted.x;
    }
    if ((static_cast<int>(pivots) & static_cast<int>(Axis2D::Y)) != 0) {
        pivot.y = wanted.y;
    }
    return pivot;
}

void PivotStackLayout::SetPivots(const Engine::Vector2& start, const Engine::Vector2& spacing) {
    _currStart = start;
    _currSpacing = spacing;
    const std::vector<::UI::RectTransform*>& children = rectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->SetPivot(PivotOf(children[i]->pivot(), start, spacing, i, children.size()));
    }
}

Tween::Tweener PivotStackLayout::Animate(float duration, Tween::Ease ease, const Engine::Vector2& startEnd,
                                         const Engine::Vector2& spacingEnd) {
    Tween::Runner& runner = Tween::Runner::of(*this);
    // Stops a running ripple, an opposite animation or a pending automatic fold, which would
    // otherwise go on writing the same pivots.
    runner.Kill(tweenId());
    // Copied before the tween starts, because SetPivots overwrites both members on each step;
    // blending from the live members would compound the movement.
    const Engine::Vector2 startBegin = _currStart;
    const Engine::Vector2 spacingBegin = _currSpacing;
    return runner
        .To([] { return 0.0f; },
            [this, startBegin, spacingBegin, startEnd, spacingEnd](float t) {
                // An ease such as OutBack takes t past 1 for a while, so the pivots overshoot the
                // end pose before settling on it.
                SetPivots(startBegin + (startEnd - startBegin) * t,
                          spacingBegin + (spacingEnd - spacingBegin) * t);
            },
            1.0f, duration)
        .SetEase(ease)
        .SetId(tweenId())
        .SetLink(*this);
}

void PivotStackLayout::Unfold(float duration) {
    if (isAnimationsDisabled()) {
        return;
    }
    unfold = true;
    Tween::Tweener animation = Animate(duration, unfoldEase, unfoldStartPivot, unfoldSpacing);
    if (autoFoldSec > 0.0f) {
        // The wait starts only once the cards have fanned out. It carries the layout's tween id,
        // so a Fold or Unfold called in the meantime cancels it through the kill in Animate.
        animation.OnComplete([this] {
            Tween::Runner::of(*this)
                .DelayedCall(autoFoldSec, [this] { Fold(); })
                .SetId(tweenId())
                .SetLink(*this);
        });
    }
    // Listeners hear of the new state as the animation starts, not when it ends.
    onChange.Dispatch(unfold);
}

void PivotStackLayout::Fold(float duration) {
    if (isAnimationsDisabled()) {
        return;
    }
    unfold = false;
    // The ripple waits for the fold to finish, since its targets are offsets from the resting
    // pile.
    Animate(duration, foldEase, foldStartPivot, foldSpacing).OnComplete([this] { TryAttraction(); });
    onChange.Dispatch(unfold);
}

void PivotStackLayout::TryAttraction() {
    Tween::Runner& runner = Tween::Runner::of(*this);
    // Killing comes before the checks, so an old ripple stops even when no new one may start, and
    // repeated calls never stack up several.
    runner.Kill(tweenId());
    if (!attractionWhenFolded || unfold || isAnimationsDisabled()) {
        return;
    }
    Tween::Sequence sequence = runner.NewSequence();
    sequence.SetId(tweenId()).SetLink(*this).SetLoops(-1);
    sequence.AppendInterval(attractionInterval);
    const std::vector<::UI::RectTransform*>& children = rectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ::UI::RectTransform& child = *children[i];
        // The target is the child's place in the pile moved by attractionStep; the two Yoyo loops
        // take it there and back.
        const Engine::Vector2 target =
            PivotOf(child.pivot(), _currStart + attractionStep, _currSpacing, i, children.size());
        // Insert uses absolute times, so the children's moves overlap. With the defaults and three
        // children they start at 1.5, 1.65 and 1.8 s and take 0.4 s each; the round ends at 2.2 s
        // and then repeats, pause included.
        sequence.Insert(attractionInterval + attractionDelayStep * static_cast<float>(i),
                        ::UI::Tweens::Pivot(child, target, attractionDuration)
                            .SetEase(attractionEase)
                            .SetLoops(2, Tween::LoopType::Yoyo)
                            .SetId(tweenId())
                            .SetLink(*this));
    }
}

} // namespace OrvelCore::Game::UI
