/*
 * Reveals a list of items one at a time by growing them from nothing. StartValues has to run
 * before the sequence from Do plays, since Do sets no starting scale; both pass over references
 * that are no longer live.
 */
#include "foundation/ui/ConsistentScaleAppearanceAnimation.h"

#include "platform/tween/TransformTweens.h"

namespace OrvelCore::Game::UI {

void ConsistentScaleAppearanceAnimation::StartValues() {
    for (const auto& item : items) {
        if (Engine::Transform* live = item.get()) {
            live->SetLocalScale(Engine::Vector3(0.0f));
        }
    }
}

Tween::Sequence ConsistentScaleAppearanceAnimation::Do(Tween::Sequence sequence, bool reverse) {
    if (reverse) {
        return sequence;
    }
    for (const auto& item : items) {
        Engine::Transform* live = item.get();
        if (live == nullptr) {
            continue;
        }
        auto* settings = live->sceneObject()->GetComponent<ConsistentScaleAppearanceAnimationItem>();
        // Asked while the sequence is built, not when the item's turn comes; a refused item adds
        // no delay either.
        if (settings != nullptr && settings->doNotAppearIf && settings->doNotAppearIf()) {
            continue;
        }
        if (settings != nullptr && settings->delayBeforeAppear > 0.0f) {
            sequence.AppendInterval(settings->delayBeforeAppear);
        }
        sequence.Append(Tween::ScaleLocal(*live, 1.0f, duration).SetEase(ease));
    }
    return sequence;
}

} // namespace OrvelCore::Game::UI
