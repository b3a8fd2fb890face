#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Renderer.h"

namespace OrvelCore::Game::Levels {

// An in-play ad surface: the renderer on its object, looked up on first use.
class InPlayBillboard : public Engine::Behaviour {
public:
    Engine::Renderer* renderer();

    static void Describe(Engine::ClassInfo<InPlayBillboard, Engine::Behaviour>& c) {
        c.Name("InPlayBillboard");
    }

private:
    Engine::Ref<Engine::Renderer> _rendererCached;
};

} // namespace OrvelCore::Game::Levels
