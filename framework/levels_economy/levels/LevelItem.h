#pragma once

#include "framework/ui/views/CoreView.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace OrvelCore::Game::Levels {

class Level;

// Base of the objects that belong to a level: the level among their parents, a cached box, and a
// destroy that is announced on the hub.
class LevelItem : public UI::CoreView {
public:
    // The Level on the item's object or among its parents, kept once found.
    Level* level();
    // The cached box, recomputed while it is the empty box: the object's BoundsMB box when it has
    // one, else its renderers' combined box.
    Engine::Bounds bounds();
    // Caches the renderers' box without the renderers listed.
    void CacheBounds(const std::vector<Engine::Renderer*>& except = {});
    // The cache when cached and it is not the empty box; else the renderers' box without the listed
    // ones, cached.
    Engine::Bounds GetBounds(bool cached, const std::vector<Engine::Renderer*>& except = {});

    // Destroys the item's object and dispatches LevelItemSignals::Destroy with the item; a second
    // call is the error "This Level Item has been already destroyed.".
    void Destroy(float t = 0.0f) override;

private:
    Engine::Bounds _cachedBounds;
    Engine::Ref<Level> _cachedLevel;
};

} // namespace OrvelCore::Game::Levels
