#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/ui/events/BaseRaycaster.h"

namespace UI {

// On a camera: the colliders behind the UI under the pointer, nearest first.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    static void Describe(Engine::ClassInfo<PhysicsRaycaster, BaseRaycaster>& c);

    int eventMask = -1;
    float maxDistance = 1000.0f;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override { return -1; }
};

} // namespace UI
