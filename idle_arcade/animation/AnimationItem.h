#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Animation {

// A scripted animation placed on an object, played and stopped by whoever points at it. This base
// plays nothing: the animations themselves are subclasses.
class AnimationItem : public OrvelCore::Game::Core::CoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<AnimationItem, OrvelCore::Game::Core::CoreBehaviour>& c) {
        c.Name("AnimationItem");
    }

    virtual void Play() {}
    virtual void Stop() {}
};

} // namespace OrvelSDK::Modules::IdleArcade::Animation
