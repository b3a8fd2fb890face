#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

namespace OrvelCore::Game::UI {

// Per item of a ConsistentScaleAppearanceAnimation: a pause before it appears and a test that keeps
// it hidden.
class ConsistentScaleAppearanceAnimationItem : public Engine::Component {
public:
    float delayBeforeAppear = 0.0f;
    // When set and true the item does not appear.
    std::function<bool()> doNotAppearIf;
};

// Scales its items in one after another: StartValues() sets each to scale 0; Do appends, per item in
// order, its delay (when above 0) and a scale to 1 over duration with ease, skipping items whose
// doNotAppearIf holds. Reversed it adds nothing.
class ConsistentScaleAppearanceAnimation : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> items;
    float duration = 0.15f;
    Tween::Ease ease = Tween::Ease::OutQuad;

    void StartValues();
    Tween::Sequence Do(Tween::Sequence sequence, bool reverse);
};

} // namespace OrvelCore::Game::UI
