/*
 * Resizes UI rects through their offsets and measures them against points or other transforms. The
 * narrower size functions all end in the Vector2 form of SetSize. TransformBoundsTo leaves the
 * corners it read in a shared array, which its next call overwrites.
 */
#include "foundation/tools/RectTransformExtensions.h"

#include <glm/common.hpp>

#include "platform/engine/core/Transform.h"

namespace OrvelCore::Tools::RectTransformExtensions {

using Engine::Vector2;
using Engine::Vector3;

void SetSize(UI::RectTransform& rect, const Vector2& size) {
    // Growing a width of 100 to 160 at pivot 0.25 gives a delta of 60: the minimum moves by -15
    // and the maximum by +45, so the pivot point stays in place.
    const Vector2 delta = size - rect.rect().size();
    const Vector2 pivot = rect.pivot();
    rect.SetOffsetMin(rect.offsetMin() - delta * pivot);
    rect.SetOffsetMax(rect.offsetMax() + delta * (Vector2(1.0f) - pivot));
}

void SetSize(UI::RectTransform& rect, float width, float height) {
    SetSize(rect, Vector2(width, height));
}

void SetSize(UI::RectTransform& rect, float size) {
    SetSize(rect, Vector2(size, size));
}

void SetWidth(UI::RectTransform& rect, float width) {
    // Passing the current height back makes the delta zero on that axis.
    SetSize(rect, Vector2(width, rect.rect().height));
}

void SetHeight(UI::RectTransform& rect, float height) {
    SetSize(rect, Vector2(rect.rect().width, height));
}

bool Contains(const UI::RectTransform& rect, const Vector2& point) {
    const Vector2 at = rect.anchoredPosition();
    const Vector2 half = rect.rect().size() * 0.5f;
    return point.x >= at.x - half.x && point.x <= at.x + half.x && point.y >= at.y - half.y &&
           point.y <= at.y + half.y;
}

Engine::Bounds TransformBoundsTo(const UI::RectTransform* source, const Engine::Transform& target) {
    if (source == nullptr) {
        return {};
    }
    corners = source->GetWorldCorners();
    // The inverted infinities let the first corner set both limits.
    Vector3 min(INFINITY);
    Vector3 max(-INFINITY);
    for (const Vector3& corner : corners) {
        const Vector3 local = target.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {(min + max) * 0.5f, max - min};
}

} // namespace OrvelCore::Tools::RectTransformExtensions
