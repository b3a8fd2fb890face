#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Handle.h"

namespace UI {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tweens of UI values on the runner of the UI object's world. Each has the object as target (KillTweensOf
// finds it) and is linked to its scene object, so it ends with it; SetRelative() counts from the start.
namespace Tweens {

Tween::Tweener Fade(CanvasGroup& group, float alpha, float duration);
Tween::Tweener Color(Graphic& graphic, const Engine::Color& color, float duration);
Tween::Tweener Fade(Graphic& graphic, float alpha, float duration);
Tween::Tweener FillAmount(Image& image, float amount, float duration);
Tween::Tweener AnchorPos(RectTransform& rect, const Engine::Vector2& position, float duration);
Tween::Tweener AnchorPosX(RectTransform& rect, float x, float duration);
Tween::Tweener AnchorPosY(RectTransform& rect, float y, float duration);
Tween::Tweener Pivot(RectTransform& rect, const Engine::Vector2& pivot, float duration);
Tween::Tweener SizeDelta(RectTransform& rect, const Engine::Vector2& size, float duration);
Tween::Tweener Value(Slider& slider, float value, float duration);
Tween::Tweener NormalizedPos(ScrollRect& scroll, const Engine::Vector2& position, float duration);
Tween::Tweener VerticalNormalizedPos(ScrollRect& scroll, float position, float duration);
Tween::Tweener HorizontalNormalizedPos(ScrollRect& scroll, float position, float duration);

} // namespace Tweens

} // namespace UI
