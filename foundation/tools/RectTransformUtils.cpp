/*
 * Moves a UI rect back within its parent by clamping its position on x and y, working in world
 * space. The allowed range comes from the two rects' corners and the target's own position, so any
 * pivot works.
 */
#include "foundation/tools/RectTransformUtils.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace OrvelCore::Tools::RectTransformUtils {

void KeepInsideParent(UI::RectTransform& target, bool forceRebuildLayoutImmediate, float padding) {
    UI::RectTransform* parent = target.parentRect();
    if (parent == nullptr) {
        Log::Error("Parent is not RectTransform");
        return;
    }
    // The rebuild has to come before the corners are read, as it can change the target's size.
    if (forceRebuildLayoutImmediate) {
        UI::LayoutRebuilder::ForceRebuildLayoutImmediate(target);
    }
    const auto parentCorners = parent->GetWorldCorners();
    const auto targetCorners = target.GetWorldCorners();
    const Engine::Vector3 pMin = parentCorners[0];
    const Engine::Vector3 pMax = parentCorners[2];
    const Engine::Vector3 tMin = targetCorners[0];
    const Engine::Vector3 tMax = targetCorners[2];
    const Engine::Vector3 p = target.transform()->position();
    Engine::Vector3 placed = p;
    for (int axis = 0; axis < 2; ++axis) {
        // The limits apply to the position, not the edges, so the distance from position to edge
        // is added. With a parent from 0 to 100 and a target from 90 to 110 positioned at 100, lo
        // is 10 and hi is 90, and the target moves to 90.
        const float lo = pMin[axis] + (p[axis] - tMin[axis]) + padding;
        const float hi = pMax[axis] - (tMax[axis] - p[axis]) - padding;
        // Inside a larger parent lo <= hi; a target larger than its parent is held between hi and lo,
        // so that it keeps covering the parent.
        placed[axis] = std::clamp(p[axis], std::min(lo, hi), std::max(lo, hi));
    }
    target.SetWorldPosition({placed.x, placed.y, p.z});
}

} // namespace OrvelCore::Tools::RectTransformUtils
