/*
 * Blends between the two keys around a time, and lists the key times strictly between 0 and 1,
 * sorted and without repeats. Evaluate scans every key, so their order matters only among equal
 * times.
 */
#include "platform/ui/effects/Gradient.h"

#include <algorithm>
#include <cmath>

namespace UI {

Engine::Color Gradient::Evaluate(float t) const {
    if (keys.empty()) {
        return Engine::Color::white();
    }
    t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // Among equal times the last listed key wins here and the first listed below, so two keys
        // at 0.5 make a hard step.
        if (key.time <= t && (before == nullptr || key.time >= before->time)) {
            before = &key;
        }
        if (key.time >= t && (after == nullptr || key.time < after->time)) {
            after = &key;
        }
    }
    if (before == nullptr) {
        return after->color;
    }
    if (after == nullptr || after->time <= before->time) {
        return before->color;
    }
    // Keys at 0.2 and 0.6 with t = 0.3 blend by 0.1 / 0.4 = 0.25.
    return Engine::Color::Lerp(before->color, after->color,
                               (t - before->time) / (after->time - before->time));
}

std::vector<float> Gradient::InnerTimes() const {
    std::vector<float> times;
    for (const Key& key : keys) {
        if (key.time > 0.0f && key.time < 1.0f) {
            times.push_back(key.time);
        }
    }
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

} // namespace UI
