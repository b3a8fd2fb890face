/*
 * Turns a pointer position into a ray through the camera on the same object and appends one result
 * for each collider it meets, nearest first. Results already in the list stay. The graphic field
 * keeps its null default, which marks these as collider hits.
 */
#include "platform/ui/events/PhysicsRaycaster.h"

#include "platform/engine/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace UI {

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto* camera = GetComponent<Engine::Camera>();
    // A missing, disabled or inactive camera adds no results.
    if (camera == nullptr || !camera->isActiveAndEnabled()) {
        return;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(eventData.position, 0.0f));
    std::vector<Physics::RaycastHit> hits =
        Physics::RaycastAll(ray.origin, ray.direction, maxDistance, eventMask);
    std::sort(hits.begin(), hits.end(), [](const Physics::RaycastHit& a, const Physics::RaycastHit& b) {
        return a.distance < b.distance;
    });
    for (const Physics::RaycastHit& hit : hits) {
        Physics::Collider* collider = hit.collider.get();
        // The hit's collider reference can come back empty, and such a hit has no object to
        // report.
        if (collider == nullptr) {
            continue;
        }
        RaycastResult result;
        result.gameObject = collider->sceneObject();
        result.distance = hit.distance;
        result.worldPosition = hit.point;
        result.screenPosition = eventData.position;
        result.sortOrderPriority = sortOrderPriority();
        results.push_back(result);
    }
}

} // namespace UI
