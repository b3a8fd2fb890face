/*
 * Keeps a list of animators sorted by instance id and evaluates them in that order from a frame
 * hook. Animators add and remove themselves as they are enabled and disabled.
 */
#include "platform/engine/animation/AnimationSystem.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

#include <algorithm>

namespace Engine {

AnimationSystem::AnimationSystem(World& world)
    : _hook(world.AddHook(
          FramePhase::LateUpdate, [this] { Evaluate(Time::deltaTime()); }, HookOrder::Animation)) {}

void AnimationSystem::Add(Animator& animator) {
    // The search needs the list sorted by id, and inserting at its result keeps it so; an animator
    // already there is not added twice.
    const auto place = std::lower_bound(
        _animators.begin(), _animators.end(), &animator,
        [](const Animator* a, const Animator* b) { return a->instanceId() < b->instanceId(); });
    if (place == _animators.end() || *place != &animator) {
        _animators.insert(place, &animator);
    }
}

void AnimationSystem::Remove(Animator& animator) {
    const auto found = std::find(_animators.begin(), _animators.end(), &animator);
    if (found != _animators.end()) {
        _animators.erase(found);
    }
}

void AnimationSystem::Evaluate(float deltaTime) {
    for (Animator* animator : _animators) {
        animator->Evaluate(deltaTime);
    }
}

} // namespace Engine
