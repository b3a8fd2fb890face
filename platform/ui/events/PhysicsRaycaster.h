#pragma once

#include "platform/ui/events/BaseRaycaster.h"

namespace UI {

// On a camera: the colliders behind the UI under the pointer, nearest first.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    int eventMask = -1;
    float maxDistance = 1000.0f;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override { return -1; }
};

} // namespace UI
