/*
 * Finds the renderer beside the behaviour and keeps a reference, searching again whenever that
 * reference yields null.
 */
#include "framework/levels_economy/level_items/InPlayBillboard.h"

#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::Levels {

Engine::Renderer* InPlayBillboard::renderer() {
    if (_rendererCached.get() == nullptr) {
        _rendererCached = Engine::Ref<Engine::Renderer>(sceneObject()->GetComponent<Engine::Renderer>());
    }
    return _rendererCached.get();
}

} // namespace OrvelCore::Game::Levels
