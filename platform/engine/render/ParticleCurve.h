#pragma once

#include <vector>

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/math/Color.h"

namespace Engine {

// A value over a particle's life: keys at times from 0 (born) to 1 (gone), read linearly between
// them and held before the first and after the last; no keys reads as `fallback`. What the particle's
// start value is multiplied by.
template <typename Value>
struct ParticleKey {
    float time = 0.0f;
    Value value{};
    bool operator==(const ParticleKey&) const = default;
};

template <typename Value>
class ParticleCurve {
public:
    ParticleCurve() = default;
    explicit ParticleCurve(std::vector<ParticleKey<Value>> keys)
        : _keys(std::move(keys)) {}
    // Two keys: from at birth to `to` at the end.
    static ParticleCurve Between(const Value& from, const Value& to) {
        return ParticleCurve({{0.0f, from}, {1.0f, to}});
    }

    const std::vector<ParticleKey<Value>>& keys() const { return _keys; }
    // The value at life share t; fallback without keys.
    Value Evaluate(float t, const Value& fallback) const;
    bool operator==(const ParticleCurve&) const = default;

private:
    std::vector<ParticleKey<Value>> _keys;
};

using ParticleSizeCurve = ParticleCurve<float>;
using ParticleColorCurve = ParticleCurve<Color>;

// Authored as a list of {"time": t, "value": v} in time order (a key out of order is an error naming
// it, and the list is refused), or, as the former end multiplier of the same field, a single value:
// two keys, from 1 (white) at birth to that value at the end.
template <>
struct FieldCodec<ParticleSizeCurve> {
    static bool Read(const Json& json, ParticleSizeCurve& value, ReadContext& context);
    static Json Write(const ParticleSizeCurve& value, WriteContext& context);
};
template <>
struct FieldCodec<ParticleColorCurve> {
    static bool Read(const Json& json, ParticleColorCurve& value, ReadContext& context);
    static Json Write(const ParticleColorCurve& value, WriteContext& context);
};

} // namespace Engine
