/*
 * Converts distances in a scroll view's viewport space to normalized scroll positions and uses
 * that to centre a target vertically. Both functions measure boxes in the viewport's local space,
 * so their distances can be combined.
 */
#include "foundation/tools/ScrollRectExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/tools/RectTransformExtensions.h"
#include "platform/ui/tweens/UiTweens.h"

namespace OrvelCore::Tools::ScrollRectExtensions {

float NormalizeScrollDistance(const UI::ScrollRect& view, int axis, float distance) {
    if (axis < 0 || axis > 2) {
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    const UI::RectTransform& viewport = view.viewRect();
    const Engine::Bounds content =
        RectTransformExtensions::TransformBoundsTo(view.content.get(), *viewport.transform());
    const Engine::Vector2 viewSize = viewport.rect().size();
    // The viewport size has no z component, so that axis counts as length 0.
    const float viewLength = axis < 2 ? viewSize[axis] : 0.0f;
    const float scrollable = content.size()[axis] - viewLength;
    // Content 1000 long in a viewport of 400 can scroll 600, so a distance of 150 gives 0.25.
    // Missing content yields the zero box and ends at 0.
    return scrollable > 0.0f ? distance / scrollable : 0.0f;
}

void ScrollToCenter(UI::ScrollRect& view, const UI::RectTransform& target, float duration) {
    const UI::RectTransform& viewport = view.viewRect();
    const Engine::Bounds box = RectTransformExtensions::TransformBoundsTo(&target, *viewport.transform());
    const float distance = viewport.rect().center().y - box.center().y;
    const float current = view.verticalNormalizedPosition();
    // A target below the centre gives a positive distance, which lowers the position toward 0, the
    // bottom.
    const float goal = std::clamp(current - NormalizeScrollDistance(view, 1, distance), 0.0f, 1.0f);
    if (goal == current) {
        return; // already there, or the content cannot scroll
    }
    if (duration <= 0.0f) {
        view.SetVerticalNormalizedPosition(goal);
    } else {
        UI::Tweens::VerticalNormalizedPos(view, goal, duration);
    }
}

} // namespace OrvelCore::Tools::ScrollRectExtensions
