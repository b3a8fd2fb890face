#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/TweenAnimation.h"

#include <vector>

namespace OrvelCore::Tools {

// Chains authored tweens into one sequence when its object starts: the tween of each entry of
// `_animations`, appended in list order, the sequence looping `_loops` times (-1: endless). It keeps
// no reference to the sequence.
class TweenAnimationSequence : public Engine::Behaviour {
public:
    TweenAnimationSequence() = default;
    TweenAnimationSequence(std::vector<Engine::Ref<Tween::TweenAnimation>> animations, int loops);

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<Tween::TweenAnimation>> _animations;
    int _loops = -1;
};

} // namespace OrvelCore::Tools
