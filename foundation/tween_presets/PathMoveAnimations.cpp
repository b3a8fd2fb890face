/*
 * Builds three-point path tweens for jumps, in local or world space. Both moves read the current
 * position when called, so the path's start is fixed then, and both get their middle point from
 * the same helper.
 */
#include "foundation/tween_presets/PathMoveAnimations.h"

#include "platform/tween/TransformTweens.h"

#include <array>
#include <cmath>

namespace OrvelCore::Tools::PathMoveAnimations {

Engine::Vector3 ParabolaTop(const Engine::Vector3& p, const Engine::Vector3& end, float yFactor) {
    Engine::Vector3 top = (p + end) * 0.5f;
    // The top lies above the higher end by yFactor plus half the height difference: heights 0 and
    // 2 with yFactor 1 give 1 + 2 + 1 = 4.
    top.y += std::abs(p.y - end.y) + yFactor;
    return top;
}

Tween::Tweener ParabolaYLocalMove(Engine::Transform& transform, const Engine::Vector3& endPosition,
                                  float duration, float yFactor, int resolution, std::optional<Engine::Color>,
                                  Tween::PathType pathType) {
    // A local position, so endPosition must be in the parent's space too.
    const Engine::Vector3 p = transform.localPosition();
    const std::array<Engine::Vector3, 3> points{p, ParabolaTop(p, endPosition, yFactor), endPosition};
    return Tween::LocalPath(transform, points, duration, pathType, resolution);
}

Tween::Tweener ParabolaYMove(Engine::Transform& transform, const Engine::Vector3& endPosition, float duration,
                             float yFactor, int resolution, std::optional<Engine::Color>) {
    const Engine::Vector3 p = transform.position();
    const std::array<Engine::Vector3, 3> points{p, ParabolaTop(p, endPosition, yFactor), endPosition};
    return Tween::Path(transform, points, duration, Tween::PathType::CatmullRom, resolution);
}

} // namespace OrvelCore::Tools::PathMoveAnimations
