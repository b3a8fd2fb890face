#pragma once

#include "platform/engine/core/FrameHook.h"

#include <vector>

namespace Engine {

class Animator;
class World;

// A world's enabled animators, played once a frame in the LateUpdate phase at HookOrder::Animation
// (after the late ticks and the camera brain) on the frame's scaled time, in the order the animators
// were made. Made by the first animator enabled in the world.
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    // Plays every enabled animator by deltaTime seconds.
    void Evaluate(float deltaTime);

private:
    std::vector<Animator*> _animators;
    FrameHook _hook;
};

} // namespace Engine
