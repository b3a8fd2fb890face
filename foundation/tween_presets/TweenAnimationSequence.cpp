/*
 * Joins the tweens of the listed animations end to end in one looping sequence, built when the
 * behaviour starts.
 */
#include "foundation/tween_presets/TweenAnimationSequence.h"

#include "platform/tween/Tweens.h"

namespace OrvelCore::Tools {

TweenAnimationSequence::TweenAnimationSequence(std::vector<Engine::Ref<Tween::TweenAnimation>> animations,
                                               int loops)
    : _animations(std::move(animations))
    , _loops(loops) {}

void TweenAnimationSequence::Start() {
    Tween::Sequence sequence = Tween::NewSequence().SetLoops(_loops);
    for (const auto& animation : _animations) {
        // An empty reference is passed over, so the tweens after it still join the chain.
        if (animation) {
            sequence.Append(animation->tween());
        }
    }
}

} // namespace OrvelCore::Tools
