#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Handle.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TransformTween.h"

#include <span>

// Tweens of a transform, made on the shared runner. Each has the transform as its target (so
// `KillTweensOf(transform)` finds it), writes nothing once the transform's object is destroyed and is
// then killed. `SetRelative()` makes moves, scales and rotations count from the start values.
//
// Other layers tween their own properties (fades, fills, anchored positions, ...) with `Tween::To`
// on a getter and a setter, passing the object as target and usually as link.
namespace Tween {

Tweener MoveLocal(Engine::Transform& transform, const Engine::Vector3& end, float duration);
Tweener MoveLocalX(Engine::Transform& transform, float end, float duration);
Tweener MoveLocalY(Engine::Transform& transform, float end, float duration);
Tweener MoveLocalZ(Engine::Transform& transform, float end, float duration);
Tweener Move(Engine::Transform& transform, const Engine::Vector3& end, float duration);
Tweener MoveX(Engine::Transform& transform, float end, float duration);
Tweener MoveY(Engine::Transform& transform, float end, float duration);
Tweener MoveZ(Engine::Transform& transform, float end, float duration);
// Hops to a local end point in `jumps` arcs of height `power`.
Tweener LocalJump(Engine::Transform& transform, const Engine::Vector3& end, float power, int jumps,
                  float duration);

Tweener ScaleLocal(Engine::Transform& transform, const Engine::Vector3& end, float duration);
// A uniform scale: every axis to `end`.
Tweener ScaleLocal(Engine::Transform& transform, float end, float duration);

// To local Euler angles, the shortest way or keeping full turns.
Tweener RotateLocal(Engine::Transform& transform, const Engine::Vector3& eulerAngles, float duration,
                    RotateMode mode = RotateMode::Shortest);
// Turns the transform to face a world point.
Tweener LookAt(Engine::Transform& transform, const Engine::Vector3& worldPoint, float duration,
               const Engine::Vector3& up = Engine::Directions::up);

Tweener PunchScale(Engine::Transform& transform, const Engine::Vector3& punch, float duration,
                   int vibrato = 10, float elasticity = 1.0f);
Tweener ShakePosition(Engine::Transform& transform, float duration, const Engine::Vector3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tweener ShakePosition(Engine::Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tweener ShakeRotation(Engine::Transform& transform, float duration, const Engine::Vector3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tweener ShakeRotation(Engine::Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// Along a path through the points, in local or world space; orientation untouched.
Tweener LocalPath(Engine::Transform& transform, std::span<const Engine::Vector3> points, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);
Tweener Path(Engine::Transform& transform, std::span<const Engine::Vector3> points, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);

} // namespace Tween
