#pragma once

#include "platform/engine/assets/FieldCodec.h"

namespace Engine {

// A start value of particles: each new particle takes a value at random between the two (the same
// for both: that value). Authored as a number, or as [min, max].
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    ParticleRange() = default;
    ParticleRange(float value)
        : min(value)
        , max(value) {}
    ParticleRange(float low, float high)
        : min(low)
        , max(high) {}

    bool operator==(const ParticleRange&) const = default;
    // The value at share t (0: min, 1: max) of the way between the two.
    float At(float t) const { return min + (max - min) * t; }
};

template <>
struct FieldCodec<ParticleRange> {
    static bool Read(const Json& json, ParticleRange& value, ReadContext& context);
    static Json Write(const ParticleRange& value, WriteContext& context);
};

} // namespace Engine
