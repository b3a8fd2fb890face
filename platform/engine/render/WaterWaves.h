#pragma once

#include <array>
#include <string_view>

#include "platform/engine/math/Vector.h"

namespace Engine {

class MaterialProperties;

// One sine wave over the world's x-z plane: its height `amplitude` (units), `wavelength` (units; 0 or
// less: no wave), `speed` (units per second along its direction) and `direction` (degrees around the
// world's up from +z: 90 runs along +x).
struct WaterWave {
    float amplitude = 0.0f;
    float wavelength = 0.0f;
    float speed = 0.0f;
    float direction = 0.0f;
};

// The waves of a Water material, summed in world space on the game time: "_Wave1" to "_Wave3" as
// vectors (amplitude, wavelength, speed, direction). The surface is raised by their sum, its normals
// follow their slopes, and its colour goes from "_Color" in the troughs to "_CrestColor" at the
// crests. The renderer draws with the same sums.
struct WaterWaves {
    static constexpr std::string_view kCrestColor = "_CrestColor";
    static constexpr std::array<std::string_view, 3> kWaveNames = {"_Wave1", "_Wave2", "_Wave3"};

    std::array<WaterWave, 3> waves;

    static WaterWaves Of(const MaterialProperties& material);

    // The highest the waves raise (or lower) the surface: the sum of their amplitudes.
    float amplitude() const;
    // How far the surface is raised at world (x, z) at the game time.
    float HeightAt(float x, float z, float time) const;
    // The surface's normal there.
    Vector3 NormalAt(float x, float z, float time) const;
    // Where the height lies between the lowest and highest the waves reach, 0..1 (0.5 when calm):
    // the share of "_CrestColor" in the colour.
    float CrestShare(float height) const;
};

} // namespace Engine
