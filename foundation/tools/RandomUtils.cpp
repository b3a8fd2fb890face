/*
 * Draws random signs and vectors from the engine's shared generator, so every call advances that
 * generator's state.
 */
#include "foundation/tools/RandomUtils.h"

#include "platform/engine/random/Random.h"

namespace OrvelCore::Tools::RandomUtils {

int Sign() {
    return Engine::Random::value() > 0.5f ? -1 : 1;
}

Engine::Vector3 RandomVector(float min, float max) {
    // Separate statements fix the order of the draws, so the same generator state gives the same
    // vector.
    const float x = Engine::Random::Range(min, max);
    const float y = Engine::Random::Range(min, max);
    const float z = Engine::Random::Range(min, max);
    return {x, y, z};
}

Engine::Vector3 RandomVector() {
    return RandomVector(0.0f, 360.0f);
}

} // namespace OrvelCore::Tools::RandomUtils
