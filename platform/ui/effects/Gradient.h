#pragma once

#include <vector>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Color.h"

namespace UI {

// Colours along 0..1: keys at their times, blended linearly between neighbours and held before the
// first and after the last. No keys is white.
struct Gradient {
    struct Key {
        Engine::Color color = Engine::Color::white();
        float time = 0.0f;

        static void Describe(Engine::ClassInfo<Key>& c);
        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;

    // The colour at t (clamped to 0..1); keys need not be sorted.
    Engine::Color Evaluate(float t) const;
    // The key times strictly inside 0..1, sorted, without repeats.
    std::vector<float> InnerTimes() const;

    static void Describe(Engine::ClassInfo<Gradient>& c);
    bool operator==(const Gradient&) const = default;
};

} // namespace UI
