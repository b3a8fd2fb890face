#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector.h"

namespace Engine {} // namespace Engine

namespace CameraRig {

// Shakes what the virtual camera on its object shows, smoothly and the same way every run: offsets
// of up to the authored amplitudes (position in the camera's own axes, rotation in Euler degrees)
// times amplitudeGain, at the authored frequency times frequencyGain, in unscaled time. With an
// amplitude gain of 0 the camera shows its exact pose.
class NoiseStage : public Engine::Component {
public:
    Engine::Vector3 positionAmplitude{0.0f};
    Engine::Vector3 rotationAmplitude{0.0f};
    // Cycles per second of the slower of the two waves each axis is made of.
    float frequency = 1.0f;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    // Moves the noise on by deltaTime unscaled seconds.
    void Advance(float deltaTime);
    // The offsets at the present point of the noise.
    Engine::Vector3 positionOffset() const;
    Engine::Vector3 rotationOffset() const;

    static void Describe(Engine::ClassInfo<NoiseStage, Engine::Component>& c);

private:
    // Cycles of the base frequency run so far.
    double _cycles = 0.0;
};

} // namespace CameraRig
