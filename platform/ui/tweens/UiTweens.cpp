/*
 * Builds tweens that move one property of a UI component from its current value to an end value.
 * Each public function hands Make a getter and a setter for its property, and Make wires them to
 * the runner found through the component. The functions differ only in that pair, so lifetime
 * handling lives in Make alone. The returned tweener can be configured further by the caller.
 */
#include "platform/ui/tweens/UiTweens.h"

#include "platform/engine/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI::Tweens {

namespace {

// A tween of one value of a UI component, reading and writing nothing once the component is gone.
template <typename Target, typename Value, typename Get, typename Set>
Tween::Tweener Make(Target& target, const Value& end, float duration, Get get, Set set) {
    // Both callbacks capture this reference and not the raw target, because the tweener can
    // outlive the component. Each call looks the component up again and does nothing to it once
    // the reference yields null.
    const Engine::Ref<Target> alive(&target);
    return Tween::Runner::of(target)
        .To(
            [alive, get]() -> Value {
                Target* live = alive.get();
                // A getter has to return something, so a component that is gone reads as a default
                // value.
                return live != nullptr ? get(*live) : Value{};
            },
            [alive, set](const Value& value) {
                if (Target* live = alive.get()) {
                    set(*live, value);
                }
            },
            end, duration)
        .SetTarget(&target)
        .SetLink(*target.sceneObject());
}

} // namespace

// Writes the group's alpha field directly, as it is a plain member without a setter.
Tween::Tweener Fade(CanvasGroup& group, float alpha, float duration) {
    return Make(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float value) { g.alpha = value; });
}

// Drives all four channels, alpha included, so running it beside Fade on the same graphic makes
// both write the alpha.
Tween::Tweener Color(Graphic& graphic, const Engine::Color& color, float duration) {
    return Make(
        graphic, color, duration, [](Graphic& g) { return g.color(); },
        [](Graphic& g, const Engine::Color& value) { g.SetColor(value); });
}

Tween::Tweener Fade(Graphic& graphic, float alpha, float duration) {
    return Make(
        graphic, alpha, duration, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float value) {
            // Reads the colour afresh at each step and replaces only the alpha, so red, green and
            // blue changed elsewhere meanwhile are kept. Writing 0.25 to (1, 0.5, 0, 1) gives (1,
            // 0.5, 0, 0.25).
            Engine::Color color = g.color();
            color.a = value;
            g.SetColor(color);
        });
}

// Each step goes through the image's setter, and the range of amount is not checked here.
Tween::Tweener FillAmount(Image& image, float amount, float duration) {
    return Make(
        image, amount, duration, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float value) { i.SetFillAmount(value); });
}

Tween::Tweener AnchorPos(RectTransform& rect, const Engine::Vector2& position, float duration) {
    return Make(
        rect, position, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Engine::Vector2& value) { r.SetAnchoredPosition(value); });
}

// Touches x alone, so it can run beside AnchorPosY with a different duration; AnchorPos would
// write both axes.
Tween::Tweener AnchorPosX(RectTransform& rect, float x, float duration) {
    return Make(
        rect, x, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float value) { r.SetAnchoredPositionX(value); });
}

Tween::Tweener AnchorPosY(RectTransform& rect, float y, float duration) {
    return Make(
        rect, y, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float value) { r.SetAnchoredPositionY(value); });
}

Tween::Tweener Pivot(RectTransform& rect, const Engine::Vector2& pivot, float duration) {
    return Make(
        rect, pivot, duration, [](RectTransform& r) { return r.pivot(); },
        [](RectTransform& r, const Engine::Vector2& value) { r.SetPivot(value); });
}

Tween::Tweener SizeDelta(RectTransform& rect, const Engine::Vector2& size, float duration) {
    return Make(
        rect, size, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Engine::Vector2& value) { r.SetSizeDelta(value); });
}

// Steps go through SetValue, just as when other code sets the slider, so whatever that call
// triggers happens during the tween too.
Tween::Tweener Value(Slider& slider, float value, float duration) {
    return Make(
        slider, value, duration, [](Slider& s) { return s.value(); },
        [](Slider& s, float v) { s.SetValue(v); });
}

Tween::Tweener NormalizedPos(ScrollRect& scroll, const Engine::Vector2& position, float duration) {
    return Make(
        scroll, position, duration, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, const Engine::Vector2& value) { s.SetNormalizedPosition(value); });
}

// Drives one axis only and leaves the horizontal position to the user or to another tween.
Tween::Tweener VerticalNormalizedPos(ScrollRect& scroll, float position, float duration) {
    return Make(
        scroll, position, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float value) { s.SetVerticalNormalizedPosition(value); });
}

Tween::Tweener HorizontalNormalizedPos(ScrollRect& scroll, float position, float duration) {
    return Make(
        scroll, position, duration, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, float value) { s.SetHorizontalNormalizedPosition(value); });
}

} // namespace UI::Tweens
