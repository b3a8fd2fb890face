#pragma once

#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Tools::ScrollRectExtensions {

// The distance as a share of how far the content can scroll along the axis (0 x, 1 y, 2 z): distance
// / (content box size - viewport size), the content box taken in the viewport's space. Content that
// fits its viewport cannot scroll: 0. Another axis throws std::out_of_range.
float NormalizeScrollDistance(const UI::ScrollRect& view, int axis, float distance);
// Scrolls vertically so that the target's centre comes to the viewport's centre, as far as the
// content allows: at once for a duration of 0 or less, else by a tween over that many seconds.
void ScrollToCenter(UI::ScrollRect& view, const UI::RectTransform& target, float duration = 0.0f);

} // namespace OrvelCore::Tools::ScrollRectExtensions
