/*
 * Picks, from the layout components on one rect, the value that decides its minimum, preferred or
 * flexible size along an axis. The public functions hand a getter to LayoutProperty, which runs
 * the shared selection over the parts that RectTransform::layoutParts() refreshes on each call.
 * Nothing is cached here.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/layout/LayoutParts.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI::LayoutUtility {

namespace {

template <typename Property>
float LayoutProperty(const RectTransform& rect, Property&& property) {
    float best = 0.0f;
    int bestPriority = -2147483647;
    for (const LayoutParts::Element& part : rect.layoutParts().elements) {
        if (!part.component->enabled()) {
            continue;
        }
        const ILayoutElement* element = part.element;
        const float value = property(*element);
        // A negative value means no opinion. It is skipped before priorities are compared, so such
        // an element cannot hide one of lower priority. Priority 1 asking 50 beats priority 0
        // asking 80; at equal priority the result is 80.
        if (value < 0.0f) {
            continue;
        }
        const int priority = element->layoutPriority();
        if (priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
        }
    }
    return best;
}

} // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = LayoutProperty(rect, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    });
    // The two may come from different elements: a minimum of 120 with a preferred 100 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

} // namespace UI::LayoutUtility
