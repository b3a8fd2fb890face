#pragma once

#include "platform/engine/math/Vector.h"
#include "platform/tween/TransformTween.h"

#include <vector>

namespace Tween {

// Shakes a transform's local position or local Euler angles around where they were at the start:
// `vibrato` shakes per second, each to a random offset within `strength` on every axis whose change
// is turned away from the last one by at most `randomness` degrees; with `fadeOut` the offsets shrink
// to nothing by the end. It ends where it started. Offsets come from the engine's shared generator.
class ShakeTween final : public TransformTweenBase {
public:
    // LocalPosition or LocalEulerAngles.
    TransformProperty property = TransformProperty::LocalPosition;
    Engine::Vector3 strength{1.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;

    void Clear() override;
    void Apply(float easedProgress, int incrementalLoops) override;

protected:
    void Startup() override;

private:
    Engine::Vector3 _start{0.0f};
    std::vector<Engine::Vector3> _offsets;
};

} // namespace Tween
