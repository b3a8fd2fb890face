/*
 * Finds the graphics of a canvas under a pointer. The pointer is brought onto the root canvas's
 * plane, directly for an overlay or along a camera ray otherwise, and then tested against each
 * graphic the UiSystem walks in drawing order. The hits carry the priority, sorting order and
 * depth by which EventSystem merges them with those of other raycasters.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/rect/RectTransformUtility.h"

namespace UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// The point must be inside every normal clip and outside every inverted one; null means unclipped.
// Inside an inverted clip both sides of the comparison are true, so the point is refused.
bool InsideClips(const std::vector<ClipRect>* clips, const Vector2& point) {
    if (clips == nullptr) {
        return true;
    }
    for (const ClipRect& clip : *clips) {
        const bool inside = clip.rect.Contains(point);
        if (inside == clip.inverted) {
            return false;
        }
    }
    return true;
}

} // namespace

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) {
        return 0;
    }
    // A camera canvas without a camera ranks as an overlay, and Raycast likewise takes the
    // pointer's pixels for its world point.
    const bool overlay = canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                         (canvas->renderMode == RenderMode::ScreenSpaceCamera && !canvas->worldCamera);
    return overlay ? 1 : 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto* own = GetComponent<Canvas>();
    if (own == nullptr || !own->isActiveAndEnabled()) {
        return;
    }
    Canvas* root = own->rootCanvas();
    const Engine::Transform& placed = *root->transform();
    Vector3 world(eventData.position, 0.0f);
    const Engine::Camera* camera =
        root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.get();
    // Only a world-space canvas gives up without a camera, as pixels say nothing about a place in
    // the world.
    if (root->renderMode != RenderMode::ScreenSpaceOverlay && camera == nullptr &&
        root->renderMode == RenderMode::WorldSpace) {
        return;
    }
    float distance = 0.0f;
    if (camera != nullptr) {
        const Engine::Ray ray = camera->ScreenPointToRay(Vector3(eventData.position, 0.0f));
        if (!RectTransformUtility::RayMeetsPlaneOf(ray, placed, world)) {
            return;
        }
        // Stays 0 without a camera.
        distance = glm::distance(camera->transform()->position(), world);
    }
    const Vector3 onCanvas = placed.InverseTransformPoint(world);
    const Vector2 point(onCanvas.x, onCanvas.y);

    std::vector<RaycastResult> hits;
    int depth = 0;
    Engine::World::of(*this).Service<UiSystem>().WalkGraphics(
        [&](const UiSystem::Visit& visit) {
            // Counted before any test, so depth is the graphic's place in the drawing order, with
            // skipped graphics included: if the first and third graphics are hit, their depths are
            // 1 and 3.
            ++depth;
            Graphic& graphic = *visit.graphic;
            if (!graphic.raycastTarget || visit.raycastBlocked || !InsideClips(visit.clips, point)) {
                return;
            }
            // Takes the canvas point back into the graphic's own space, where its rect is a plain
            // upright box even if the graphic is rotated or scaled. The cheaper tests above spare
            // most of these inversions.
            const glm::vec4 local = glm::inverse(visit.toCanvas) * glm::vec4(point, 0.0f, 1.0f);
            const Vector2 localPoint(local.x, local.y);
            // The graphic's own check is asked last, and only for points within its rect.
            if (!visit.rect.Contains(localPoint) || !graphic.IsRaycastLocationValid(localPoint)) {
                return;
            }
            RaycastResult hit;
            hit.gameObject = graphic.sceneObject();
            hit.graphic = &graphic;
            hit.distance = distance;
            hit.worldPosition = world;
            hit.screenPosition = eventData.position;
            hit.sortOrderPriority = sortOrderPriority();
            hit.sortingOrder = visit.sortingCanvas->sortingOrder;
            hit.depth = depth;
            hits.push_back(hit);
        },
        root);
    // Front to back: the walk is in drawing order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Sorting order outranks depth: a hit of order 1 and depth 2 comes before one of order 0
        // and depth 5.
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        return a.depth > b.depth;
    });
    // Appended, since results may already hold the hits of other raycasters.
    results.insert(results.end(), hits.begin(), hits.end());
}

} // namespace UI
