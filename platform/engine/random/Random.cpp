/*
 * Draws every value from one Mersenne Twister shared by the whole process, so each call moves the
 * sequence on for all callers, and the same seed followed by the same calls repeats the same
 * draws. Floats are a unit draw stretched to the range, and whole numbers go through a 64-bit
 * uniform distribution. The point methods throw candidates away until one fits, so they use a
 * varying number of draws.
 */
#include "platform/engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace Engine {

namespace {

constexpr std::uint32_t defaultSeed = 5489u;

std::mt19937& Generator() {
    static std::mt19937 generator(defaultSeed);
    return generator;
}

// A double in [0, 1]: 0 and 1 are both reachable.
double UnitInclusive() {
    constexpr double largest = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return static_cast<double>(Generator()()) / largest;
}

// A uniform whole number in [0, span).
std::uint64_t Below(std::uint64_t span) {
    // A span of 0 would wrap span - 1 round to the largest value; Range therefore handles equal
    // ends before it gets here.
    std::uniform_int_distribution<std::uint64_t> distribution(0, span - 1);
    return distribution(Generator());
}

} // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Range(float min, float max) {
    const double t = UnitInclusive();
    if (t >= 1.0) {
        return max;
    }
    const double result =
        static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    return std::clamp(static_cast<float>(result), std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    const std::int64_t low = min;
    const std::int64_t high = max;
    if (low < high) {
        return static_cast<int>(low +
                                static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low))));
    }
    // Range(5, 2) takes 0, 1 or 2 from 5 and gives 5, 4 or 3.
    return static_cast<int>(low - static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(low - high))));
}

float Random::value() {
    return static_cast<float>(UnitInclusive());
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (SqrMagnitude(point) <= 1.0f) {
            return point;
        }
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (SqrMagnitude(point) <= 1.0f) {
            return point;
        }
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        const Vector3 point = insideUnitSphere();
        const float length = Magnitude(point);
        // A point too near the centre has no dependable direction to divide out, so another is
        // drawn.
        if (length > 1e-3f) {
            return point / length;
        }
    }
}

} // namespace Engine
