/*
 * Plays only change _scale and _scaleRatio; the next Update clamps both and writes the target's
 * local scale, so plays within one frame add up first.
 */
#include "foundation/animation/CooldownPulseAnimation.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace OrvelCore::Game::Misc {

void CooldownPulseAnimation::PlayAdvanced() {
    _scale += _scaleRatio;
    _scaleRatio *= 0.5f;
}

void CooldownPulseAnimation::PlaySimple() {
    PlayAdvanced();
}

Engine::Transform* CooldownPulseAnimation::target() {
    return _useOwnTransformAsTarget ? transform() : _target.get();
}

void CooldownPulseAnimation::Update() {
    // Tests the scale before the decay, so the frame that reaches exactly 1 still writes it.
    if (_scale <= 1.0f) {
        return;
    }
    const float dt = Engine::World::of(*this).clock().unscaledDeltaTime;
    _scaleRatio = std::clamp(_scaleRatio + 0.25f * dt, 0.05f, 0.5f);
    _scale = std::clamp(_scale - 0.5f * dt, 1.0f, 1.25f);
    if (Engine::Transform* scaled = target()) {
        scaled->SetLocalScale(Engine::Vector3(_scale));
    }
}

} // namespace OrvelCore::Game::Misc
