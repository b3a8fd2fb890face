/*
 * Sums up to three sine waves to give the height and normal of a water surface at a point and
 * time. Height and normal share ShapeOf and PhaseOf, so the slopes belong to the same surface as
 * the heights. CrestShare takes a height from HeightAt and scales it by amplitude().
 */
#include "platform/engine/render/WaterWaves.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/render/MaterialProperties.h"

namespace Engine {

namespace {

// The wave's number (radians per unit), and its direction on the x-z plane.
struct WaveShape {
    // Zero marks a wave to be skipped; the sums test for it.
    float number = 0.0f;
    float dx = 0.0f;
    float dz = 0.0f;
};

WaveShape ShapeOf(const WaterWave& wave) {
    if (wave.wavelength <= 0.0f) {
        return {};
    }
    const float radians = wave.direction * std::numbers::pi_v<float> / 180.0f;
    return {2.0f * std::numbers::pi_v<float> / wave.wavelength, std::sin(radians), std::cos(radians)};
}

float PhaseOf(const WaterWave& wave, const WaveShape& shape, float x, float z, float time) {
    // With wavelength 4 the number is about 1.571, so 4 units along the direction add a full turn.
    // Subtracting speed x time carries the crests forward.
    return shape.number * (shape.dx * x + shape.dz * z - wave.speed * time);
}

} // namespace

WaterWaves WaterWaves::Of(const MaterialProperties& material) {
    WaterWaves result;
    for (std::size_t i = 0; i < kWaveNames.size(); ++i) {
        const Vector4 v = material.GetVector(kWaveNames[i]);
        result.waves[i] = {v.x, v.y, v.z, v.w};
    }
    return result;
}

float WaterWaves::amplitude() const {
    float sum = 0.0f;
    for (const WaterWave& wave : waves) {
        if (wave.wavelength > 0.0f) {
            // A negative amplitude reaches just as far, hence the absolute value. Waves without a
            // length are left out as in HeightAt, so no height exceeds this sum beyond rounding.
            sum += std::abs(wave.amplitude);
        }
    }
    return sum;
}

float WaterWaves::HeightAt(float x, float z, float time) const {
    float height = 0.0f;
    for (const WaterWave& wave : waves) {
        const WaveShape shape = ShapeOf(wave);
        if (shape.number > 0.0f) {
            height += wave.amplitude * std::sin(PhaseOf(wave, shape, x, z, time));
        }
    }
    return height;
}

Vector3 WaterWaves::NormalAt(float x, float z, float time) const {
    float slopeX = 0.0f;
    float slopeZ = 0.0f;
    for (const WaterWave& wave : waves) {
        const WaveShape shape = ShapeOf(wave);
        if (shape.number > 0.0f) {
            // This is the derivative of the sine along the wave's direction; dx and dz split it
            // between the axes.
            const float c = wave.amplitude * shape.number * std::cos(PhaseOf(wave, shape, x, z, time));
            slopeX += c * shape.dx;
            slopeZ += c * shape.dz;
        }
    }
    // The y of 1 keeps the vector from being zero, so it can be normalized even on calm water.
    return glm::normalize(Vector3(-slopeX, 1.0f, -slopeZ));
}

float WaterWaves::CrestShare(float height) const {
    const float reach = amplitude();
    // With a reach of 2, a height of 1 gives 0.75 and -2 gives 0.
    return reach > 0.0f ? std::clamp(0.5f + 0.5f * height / reach, 0.0f, 1.0f) : 0.5f;
}

} // namespace Engine
