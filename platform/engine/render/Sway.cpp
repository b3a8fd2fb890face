/*
 * Reads the sway settings from a material and works out a vertex's offset from them, with no state
 * kept between calls.
 */
#include "platform/engine/render/Sway.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

#include "platform/engine/render/MaterialProperties.h"

namespace Engine {

namespace {

// Spreads the phase over the object's position; the shader uses the same numbers.
constexpr Vector3 kPhasePerUnit{1.37f, 0.0f, 0.89f};

} // namespace

Sway Sway::Of(const MaterialProperties& material) {
    Sway sway;
    sway.amplitude = material.GetFloat(kAmplitude);
    sway.frequency = material.GetFloat(kFrequency);
    const Vector4 axis = material.GetVector(kAxis);
    const Vector3 direction(axis.x, axis.y, axis.z);
    // A vector this short has no usable direction and normalizing zero would divide by zero, so
    // the default +x stays.
    if (glm::length(direction) > 1e-6f) {
        sway.axis = glm::normalize(direction);
    }
    return sway;
}

Vector3 Sway::OffsetAt(const Vector3& origin, float weight, float time) const {
    // At the origin with frequency 0.5, time 0.5 gives a phase of pi / 2, the full swing; one unit
    // along x shifts the phase by 1.37 radians.
    const float phase = 2.0f * std::numbers::pi_v<float> * frequency * time + glm::dot(origin, kPhasePerUnit);
    return axis * (amplitude * weight * std::sin(phase));
}

} // namespace Engine
