/*
 * Draws a list of random offsets when the tween starts, then slides from one to the next as
 * progress grows and adds the result to the starting position or angles. The list begins and ends
 * with zero, so the transform leaves from its start and returns to it.
 */
#include "platform/tween/ShakeTween.h"

#include "platform/engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween {

void ShakeTween::Clear() {
    TransformTweenBase::Clear();
    property = TransformProperty::LocalPosition;
    strength = Engine::Vector3(1.0f);
    vibrato = 10;
    randomness = 90.0f;
    fadeOut = true;
    _offsets.clear();
}

void ShakeTween::Startup() {
    Engine::Transform* t = liveTransform();
    if (!t) {
        return;
    }
    _start = property == TransformProperty::LocalEulerAngles ? t->localEulerAngles() : t->localPosition();
    // Vibrato counts shakes per second: 10 over 0.5 seconds gives 5 shakes, and 7 offsets with the
    // zeros at both ends.
    const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration())));
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    _offsets.clear();
    _offsets.push_back(Engine::Vector3(0.0f));
    Engine::Vector3 direction = Engine::Random::onUnitSphere();
    for (int i = 0; i < shakes; ++i) {
        // With 5 shakes the strengths are 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        _offsets.push_back(strength * direction * fade);
        // The next shake swings back, turned by a random amount within the randomness.
        direction = Engine::Normalized(-direction + Engine::Random::onUnitSphere() * (2.0f * spread));
        // The swing back and the random turn can cancel out, which would leave no direction for
        // the shakes that follow.
        if (Engine::SqrMagnitude(direction) == 0.0f) {
            direction = Engine::Random::onUnitSphere();
        }
    }
    _offsets.push_back(Engine::Vector3(0.0f));
}

void ShakeTween::Apply(float easedProgress, int) {
    Engine::Transform* t = liveTransform();
    if (!t || _offsets.size() < 2) {
        return;
    }
    const float along = std::clamp(easedProgress, 0.0f, 1.0f) * static_cast<float>(_offsets.size() - 1);
    // Capped so that `index + 1` exists: with 7 offsets, progress 1 gives `along` 6, index 5 and
    // `within` 1, the last offset.
    const auto index = std::min(static_cast<std::size_t>(along), _offsets.size() - 2);
    const float within = along - static_cast<float>(index);
    const Engine::Vector3 offset = _offsets[index] + (_offsets[index + 1] - _offsets[index]) * within;
    if (property == TransformProperty::LocalEulerAngles) {
        t->SetLocalEulerAngles(_start + offset);
    } else {
        t->SetLocalPosition(_start + offset);
    }
}

} // namespace Tween
