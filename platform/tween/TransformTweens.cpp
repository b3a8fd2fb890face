/*
 * Builds tweens for a transform by spawning a core, filling in its settings and returning a
 * `Tweener` around it. The public functions are thin: they pick a property, an axis or a space and
 * pass through a few private helpers, which all get their core from `Make`. No placement is read
 * here; the core captures its start values later, when it starts, so settings made on the returned
 * `Tweener` before then still count.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"
#include "platform/tween/ShakeTween.h"

namespace Tween {

namespace {

// Spawns a core and ties it to the transform, which must belong to a scene object, as its world is
// reached through it.
template <typename Core>
Core& Make(Engine::Transform& transform, float duration) {
    // On the runner of the transform's own world, whichever world is current.
    Core& core = transform.sceneObject()->world().Service<Runner>().Spawn<Core>();
    core.transform = &transform;
    // The life is stored twice: the core checks this one before it writes, while the one in the
    // extras feeds `TweenExtras::lost()`.
    core.transformLife = transform.life();
    TweenExtras& extras = core.extras();
    extras.target = &transform;
    extras.targetLife = core.transformLife;
    // Negative durations become 0, and so does NaN because it fails the comparison. A tween of
    // zero duration with a finite loop count reaches its end as soon as its delay has passed.
    core.duration() = duration > 0.0f ? duration : 0.0f;
    return core;
}

Tweener Vector(Engine::Transform& transform, TransformProperty property, const Engine::Vector3& end,
               float duration, int axis = -1) {
    auto& core = Make<TransformTween>(transform, duration);
    core.property = property;
    core.endValue = end;
    core.axis = axis;
    return Tweener(&core);
}

// The zeros on the other two axes are only fillers: passing `axis` on makes `TransformTween` drop
// their changes instead of moving them to 0.
Tweener Axis(Engine::Transform& transform, TransformProperty property, int axis, float end, float duration) {
    Engine::Vector3 value(0.0f);
    value[axis] = end;
    return Vector(transform, property, value, duration, axis);
}

Tweener Shake(Engine::Transform& transform, TransformProperty property, float duration,
              const Engine::Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    auto& core = Make<ShakeTween>(transform, duration);
    core.property = property;
    core.strength = strength;
    core.vibrato = vibrato;
    core.randomness = randomness;
    core.fadeOut = fadeOut;
    // Set here so that the start doesn't fill in the runner's default ease, which could bunch the
    // shakes together instead of spacing them evenly in time.
    core.ease() = Ease::Linear;
    return Tweener(&core);
}

Tweener PathMove(Engine::Transform& transform, std::span<const Engine::Vector3> points, float duration,
                 PathType type, int resolution, bool local) {
    auto& core = Make<PathTween>(transform, duration);
    // The points are copied, so the caller's array needs to last only for this call.
    core.points.assign(points.begin(), points.end());
    core.pathType = type;
    core.resolution = resolution;
    core.local = local;
    return Tweener(&core);
}

} // namespace

Tweener MoveLocal(Engine::Transform& transform, const Engine::Vector3& end, float duration) {
    return Vector(transform, TransformProperty::LocalPosition, end, duration);
}
// For positions, a single-axis tween reads the other two axes live at each write, so tweens of x
// and y can run side by side on one transform. `MoveLocal` writes all three and would overwrite
// them.
Tweener MoveLocalX(Engine::Transform& transform, float end, float duration) {
    return Axis(transform, TransformProperty::LocalPosition, 0, end, duration);
}
Tweener MoveLocalY(Engine::Transform& transform, float end, float duration) {
    return Axis(transform, TransformProperty::LocalPosition, 1, end, duration);
}
Tweener MoveLocalZ(Engine::Transform& transform, float end, float duration) {
    return Axis(transform, TransformProperty::LocalPosition, 2, end, duration);
}
Tweener Move(Engine::Transform& transform, const Engine::Vector3& end, float duration) {
    return Vector(transform, TransformProperty::Position, end, duration);
}
// The axis is the world's x, so under a rotated parent several local coordinates may change.
Tweener MoveX(Engine::Transform& transform, float end, float duration) {
    return Axis(transform, TransformProperty::Position, 0, end, duration);
}
Tweener MoveY(Engine::Transform& transform, float end, float duration) {
    return Axis(transform, TransformProperty::Position, 1, end, duration);
}
Tweener MoveZ(Engine::Transform& transform, float end, float duration) {
    return Axis(transform, TransformProperty::Position, 2, end, duration);
}

// The arcs rise along the parent's y axis, on top of the straight line to `end`. A `jumps` below 1
// is treated as 1 by `JumpTween::Apply`.
Tweener LocalJump(Engine::Transform& transform, const Engine::Vector3& end, float power, int jumps,
                  float duration) {
    auto& core = Make<JumpTween>(transform, duration);
    core.endValue = end;
    core.power = power;
    core.jumps = jumps;
    return Tweener(&core);
}

Tweener ScaleLocal(Engine::Transform& transform, const Engine::Vector3& end, float duration) {
    return Vector(transform, TransformProperty::LocalScale, end, duration);
}
Tweener ScaleLocal(Engine::Transform& transform, float end, float duration) {
    return Vector(transform, TransformProperty::LocalScale, Engine::Vector3(end), duration);
}

Tweener RotateLocal(Engine::Transform& transform, const Engine::Vector3& eulerAngles, float duration,
                    RotateMode mode) {
    Tweener tween = Vector(transform, TransformProperty::LocalEulerAngles, eulerAngles, duration);
    // The cast holds because `Vector` makes a `TransformTween`, and the mode is in place before
    // `Startup` uses it. From 350 to 10 degrees the change is -340: `Shortest` turns it into +20,
    // `FullTurns` keeps it.
    static_cast<TransformTween*>(tween.core())->rotateMode = mode;
    return tween;
}

Tweener LookAt(Engine::Transform& transform, const Engine::Vector3& worldPoint, float duration,
               const Engine::Vector3& up) {
    auto& core = Make<LookAtTween>(transform, duration);
    // The point is stored by value, so something that moves away from it later isn't followed.
    core.point = worldPoint;
    core.up = up;
    return Tweener(&core);
}

Tweener PunchScale(Engine::Transform& transform, const Engine::Vector3& punch, float duration, int vibrato,
                   float elasticity) {
    auto& core = Make<PunchScaleTween>(transform, duration);
    core.punch = punch;
    core.vibrato = vibrato;
    // A negative factor would flip the inward swings outward, so it is raised to 0; values above 1
    // are kept.
    core.elasticity = elasticity < 0.0f ? 0.0f : elasticity;
    // The swings are spaced by eased progress: under an `OutQuad` ease, three quarters of them
    // would be over at half the time.
    core.ease() = Ease::Linear;
    return Tweener(&core);
}

Tweener ShakePosition(Engine::Transform& transform, float duration, const Engine::Vector3& strength,
                      int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, TransformProperty::LocalPosition, duration, strength, vibrato, randomness,
                 fadeOut);
}
Tweener ShakePosition(Engine::Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    // The explicit `Vector3` picks the overload above; passing the plain float would make this
    // function call itself.
    return ShakePosition(transform, duration, Engine::Vector3(strength), vibrato, randomness, fadeOut);
}
Tweener ShakeRotation(Engine::Transform& transform, float duration, const Engine::Vector3& strength,
                      int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, TransformProperty::LocalEulerAngles, duration, strength, vibrato, randomness,
                 fadeOut);
}
Tweener ShakeRotation(Engine::Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Engine::Vector3(strength), vibrato, randomness, fadeOut);
}

Tweener LocalPath(Engine::Transform& transform, std::span<const Engine::Vector3> points, float duration,
                  PathType type, int resolution) {
    // The last argument chooses the space the points are read in: true for local, false for world.
    return PathMove(transform, points, duration, type, resolution, true);
}
Tweener Path(Engine::Transform& transform, std::span<const Engine::Vector3> points, float duration,
             PathType type, int resolution) {
    return PathMove(transform, points, duration, type, resolution, false);
}

} // namespace Tween
