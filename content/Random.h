#pragma once

#include <cstdint>

namespace Content {

// The content program's own generator (SplitMix64): the same seed gives the same numbers on every
// machine and compiler, so the made files are the same bytes every run. Ranges are computed here, not
// by the standard library's distributions, whose results differ between implementations.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : _state(seed) {}

    std::uint64_t NextBits();
    // Uniform in [0, 1).
    float Next01();
    // Uniform in [low, high).
    float Range(float low, float high);
    // Uniform in [-amount, amount).
    float Jitter(float amount) { return Range(-amount, amount); }
    // Uniform in [0, count); 0 for a count of 0.
    int Below(int count);

private:
    std::uint64_t _state;
};

} // namespace Content
