#pragma once

#include "platform/engine/math/Vector.h"
#include "platform/spline/Curve.h"
#include "platform/tween/TransformTween.h"

#include <vector>

namespace Tween {

enum class PathType { Linear, CatmullRom };

// Moves a transform's position (local or world) along a path through `points` at constant speed;
// its orientation is left alone. Catmull-Rom paths are uniform and measured with `resolution`
// samples per segment.
class PathTween final : public TransformTweenBase {
public:
    std::vector<Engine::Vector3> points;
    PathType pathType = PathType::CatmullRom;
    int resolution = 10;
    bool local = true;

    // The path's point at a fraction of its length, for drawing and tests.
    Engine::Vector3 PointAt(float fraction) const;
    void Clear() override;
    void Apply(float easedProgress, int incrementalLoops) override;

protected:
    void Startup() override;

private:
    Spline::Curve _curve;
};

} // namespace Tween
