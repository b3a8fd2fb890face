#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Handle.h"
#include "platform/tween/PathTween.h"

#include <optional>

// Parabolic jumps: a path tween through the transform's current position p, the top point m and the
// end, where m is the midpoint of p and the end raised by |p.y - end.y| + yFactor. The orientation is
// left alone; the colour only serves to draw the path while editing.
namespace OrvelCore::Tools::PathMoveAnimations {

// The top point of the parabola from p to end.
Engine::Vector3 ParabolaTop(const Engine::Vector3& p, const Engine::Vector3& end, float yFactor);

// In local space.
Tween::Tweener ParabolaYLocalMove(Engine::Transform& transform, const Engine::Vector3& endPosition,
                                  float duration, float yFactor = 1.0f, int resolution = 10,
                                  std::optional<Engine::Color> colour = std::nullopt,
                                  Tween::PathType pathType = Tween::PathType::CatmullRom);
// In world space, always Catmull-Rom.
Tween::Tweener ParabolaYMove(Engine::Transform& transform, const Engine::Vector3& endPosition, float duration,
                             float yFactor = 1.0f, int resolution = 10,
                             std::optional<Engine::Color> colour = std::nullopt);

} // namespace OrvelCore::Tools::PathMoveAnimations
