/*
 * Steps a 64-bit state once per draw and mixes a copy of it, so every draw shifts the numbers that
 * later callers get.
 */
#include "content/Random.h"

namespace Content {

std::uint64_t Random::NextBits() {
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::Next01() {
    // The top 24 bits: every value exactly representable, never 1.
    return static_cast<float>(NextBits() >> 40) / 16777216.0f;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Next01();
}

int Random::Below(int count) {
    // Returns before drawing, so an empty or negative count leaves the sequence where it was.
    if (count <= 0) {
        return 0;
    }
    return static_cast<int>(NextBits() % static_cast<std::uint64_t>(count));
}

} // namespace Content
