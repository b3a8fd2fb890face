#pragma once

#include "platform/engine/math/Vector.h"

#include <cstdint>

namespace Engine {

// The engine's one shared uniform random generator. Seed it for reproducible runs (tests do).
class Random {
public:
    static void InitState(std::uint32_t seed);

    // A float in [min, max], both ends included; min and max may come in either order.
    static float Range(float min, float max);
    // An int in [min, max), the upper end excluded; min when they are equal; (max, min] when min is the
    // larger, so the first argument is never the excluded end.
    static int Range(int min, int max);

    // A float in [0, 1], both ends included.
    static float value();
    // A point inside (or on) the sphere / circle of radius 1, uniformly.
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    // A point on the sphere of radius 1, uniformly.
    static Vector3 onUnitSphere();
};

} // namespace Engine
