#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Controllers {
class VfxStack;
}

namespace OrvelSDK::Modules::IdleArcade::Vfx {

// An effect placed in the scene that plays from the scene's particle pools.
class VfxItem : public OrvelCore::Game::Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<VfxItem, OrvelCore::Game::Core::InjCoreBehaviour>& c);

    OrvelCore::Game::Controllers::VfxStack* vfxStack = nullptr;

    virtual void Play() = 0;
};

// A puff of smoke; it plays nothing yet.
class PuffVfxItem : public VfxItem {
public:
    static void Describe(Engine::ClassInfo<PuffVfxItem, VfxItem>& c) { c.Name("PuffVfxItem"); }

    void Play() override {}
};

} // namespace OrvelSDK::Modules::IdleArcade::Vfx
