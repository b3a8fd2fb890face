/*
 * Tests whether a point is inside a collider by casting one ray up and one down with back faces
 * visible, then looking for a collider that both rays leave through. Both hit lists live in static
 * buffers of ten entries, which the next call overwrites.
 */
#include "foundation/tools/PhysicsUtils.h"

#include "platform/physics/Physics.h"

namespace OrvelCore::Tools {

std::array<::Physics::RaycastHit, 10> PhysicsUtils::hitsUp;
std::array<::Physics::RaycastHit, 10> PhysicsUtils::hitsDown;

bool PhysicsUtils::IsInsideCollider(const Engine::Vector3& point, int layerMask) {
    int upCount = 0;
    int downCount = 0;
    {
        ::Physics::BackfaceHitsScope backFaces(true);
        upCount = ::Physics::RaycastNonAlloc(point, Engine::Directions::up, hitsUp, ::Physics::kInfinity,
                                             layerMask);
        downCount = ::Physics::RaycastNonAlloc(point, Engine::Directions::down, hitsDown,
                                               ::Physics::kInfinity, layerMask);
    }
    for (int up = 0; up < upCount; ++up) {
        const auto& upHit = hitsUp[static_cast<std::size_t>(up)];
        // The negated test also skips a NaN normal.
        if (!(upHit.normal.y > 0.0f)) {
            continue;
        }
        for (int down = 0; down < downCount; ++down) {
            const auto& downHit = hitsDown[static_cast<std::size_t>(down)];
            // Both hits must belong to the same collider; a ceiling and a floor of two different
            // ones do not enclose the point.
            if (downHit.normal.y < 0.0f && downHit.collider == upHit.collider && upHit.collider != nullptr) {
                return true;
            }
        }
    }
    return false;
}

} // namespace OrvelCore::Tools
