#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/TweenCore.h"

namespace Tween {

// Which placement value of a transform a tween drives.
enum class TransformProperty { LocalPosition, Position, LocalScale, LocalEulerAngles };

// How a rotation tween turns: `Shortest` takes the shortest way to the end angles (each angle's
// change within ±180°); `FullTurns` keeps the whole difference, so 1440° spin four full turns.
enum class RotateMode { Shortest, FullTurns };

// The base of tweens that write a transform: they write nothing once the transform's object is gone
// (and the runner kills them as top-level tweens).
class TransformTweenBase : public TweenCore {
public:
    Engine::Transform* transform = nullptr;
    std::shared_ptr<const Engine::ObjectLife> transformLife;

    Engine::Transform* liveTransform() const {
        return transformLife && transformLife->alive ? transform : nullptr;
    }
    void Clear() override {
        TweenCore::Clear();
        transform = nullptr;
        transformLife.reset();
    }
};

// A tween of a transform's position, scale or Euler angles, on every axis or on one.
class TransformTween final : public TransformTweenBase {
public:
    TransformProperty property = TransformProperty::LocalPosition;
    RotateMode rotateMode = RotateMode::Shortest;
    // -1: every axis; 0, 1, 2: x, y or z only (the other axes keep their live values).
    int axis = -1;
    Engine::Vector3 endValue{0.0f};

    void Clear() override;
    void Apply(float easedProgress, int incrementalLoops) override;

protected:
    void Startup() override;

private:
    Engine::Vector3 Read(const Engine::Transform& t) const;
    void Write(Engine::Transform& t, const Engine::Vector3& value) const;

    Engine::Vector3 _start{0.0f};
    Engine::Vector3 _change{0.0f};
};

// Turns a transform (world rotation) to face a world point, the way seen when the tween starts.
class LookAtTween final : public TransformTweenBase {
public:
    Engine::Vector3 point{0.0f};
    Engine::Vector3 up{0.0f, 1.0f, 0.0f};

    void Apply(float easedProgress, int incrementalLoops) override;

protected:
    void Startup() override;

private:
    Engine::Quaternion _start;
    Engine::Quaternion _end;
};

// Moves a transform's local position to an end point in hops: the point moves along the straight
// line by the eased progress and rises in `jumps` parabolic arcs of height `power` over it.
class JumpTween final : public TransformTweenBase {
public:
    Engine::Vector3 endValue{0.0f};
    float power = 1.0f;
    int jumps = 1;

    void Apply(float easedProgress, int incrementalLoops) override;

protected:
    void Startup() override;

private:
    Engine::Vector3 _start{0.0f};
    Engine::Vector3 _end{0.0f};
};

// Punches a transform's local scale out by `punch` and lets it swing back to where it started:
// `vibrato` half-swings that fade out linearly; swings past the start are scaled by `elasticity`
// (0: it only goes out and back, 1: as far past the start as out).
class PunchScaleTween final : public TransformTweenBase {
public:
    Engine::Vector3 punch{0.0f};
    int vibrato = 10;
    float elasticity = 1.0f;

    void Apply(float easedProgress, int incrementalLoops) override;

protected:
    void Startup() override;

private:
    Engine::Vector3 _start{0.0f};
};

} // namespace Tween
