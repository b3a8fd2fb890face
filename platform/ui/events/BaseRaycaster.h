#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/ui/events/PointerEventData.h"

namespace UI {

// Finds what a pointer is over, for the event system, while enabled.
class BaseRaycaster : public Engine::Component {
public:
    // Appends the hits under the pointer, front to back.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Raycasters of a higher priority come first in the event system's list (screen overlays over
    // everything else).
    virtual int sortOrderPriority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace UI
