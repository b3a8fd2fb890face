/*
 * Gives a rect the minimum or preferred size that LayoutUtility reports for it, one axis per
 * layout pass.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

void ContentSizeFitter::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(*sceneObject()));
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, verticalFit);
}

// Axis 0 is x and 1 is y. An unconstrained axis returns before the rect is touched, so its size
// stays as it was.
void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = RectOf(*sceneObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

} // namespace UI
