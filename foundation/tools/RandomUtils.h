#pragma once

#include "platform/engine/math/Vector.h"

namespace OrvelCore::Tools::RandomUtils {

// -1 when a uniform value in [0, 1] exceeds 0.5, else 1.
int Sign();

// Three uniform values in [min, max], drawn x, then y, then z.
Engine::Vector3 RandomVector(float min, float max);
// A random set of Euler angles: RandomVector(0, 360).
Engine::Vector3 RandomVector();

} // namespace OrvelCore::Tools::RandomUtils
