#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace Engine {} // namespace Engine

namespace CameraRig {

// What a virtual camera gives the real one besides its pose: the perspective angle and the
// orthographic half height.
struct LensSettings {
    // Vertical angle of view in degrees.
    float fieldOfView = 60.0f;
    // Half the view's height in world units.
    float orthographicSize = 5.0f;

    static void Describe(Engine::ClassInfo<LensSettings>& c);
};

// Where a camera stands, where it looks and through which lens.
struct CameraPose {
    Engine::Vector3 position{0.0f};
    Engine::Quaternion rotation;
    LensSettings lens;

    // Position and lens linearly, rotation spherically; t clamped to [0, 1].
    static CameraPose Interpolate(const CameraPose& from, const CameraPose& to, float t);
};

} // namespace CameraRig
