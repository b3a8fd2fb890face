#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/ui/events/BaseRaycaster.h"

namespace UI {

class Canvas;

// On a canvas: the graphics of its root canvas under the pointer that take hits (raycast target
// set, inside every mask above them, not under a canvas group that lets rays through, passing their
// alpha test), front to back by canvas sorting and then drawing order.
class GraphicRaycaster final : public BaseRaycaster {
public:
    static void Describe(Engine::ClassInfo<GraphicRaycaster, BaseRaycaster>& c) {
        c.Name("GraphicRaycaster");
    }
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override;
};

} // namespace UI
