#pragma once

namespace UI {

class RectTransform;

// What the layout elements of a rect ask for along an axis (0 x, 1 y): the value of the element of
// highest priority that has an opinion (the larger on a tie), 0 when none has. The preferred size
// is at least the minimum.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
} // namespace LayoutUtility

} // namespace UI
