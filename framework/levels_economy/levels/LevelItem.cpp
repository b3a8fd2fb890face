/*
 * Finds the level an object belongs to, measures the object's box on demand and announces its
 * destruction. The box cache is shared by bounds, CacheBounds and GetBounds, with a default-made
 * box standing for "nothing cached", so what one of them stores the others return.
 */
#include "framework/levels_economy/levels/LevelItem.h"

#include "foundation/bounds/BoundsMB.h"
#include "foundation/declarations/OVSgnl.h"
#include "foundation/extensions/TransformExtensions.h"
#include "framework/levels_economy/levels/Level.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Levels {

Level* LevelItem::level() {
    if (_cachedLevel.get() == nullptr) {
        _cachedLevel = Engine::Ref<Level>(sceneObject()->GetComponentInParent<Level>(true));
    }
    return _cachedLevel.get();
}

Engine::Bounds LevelItem::bounds() {
    // The cache does not follow the object: after a move or a resize the old box is returned until
    // CacheBounds or GetBounds(false) measures again.
    if (_cachedBounds == Engine::Bounds()) {
        if (const auto* box = sceneObject()->GetComponent<Misc::BoundsMB>()) {
            _cachedBounds = box->ToBounds();
        } else {
            _cachedBounds = Tools::TransformExtensions::CalculateBounds(*transform(), {});
        }
    }
    return _cachedBounds;
}

void LevelItem::CacheBounds(const std::vector<Engine::Renderer*>& except) {
    _cachedBounds = Tools::TransformExtensions::CalculateBounds(*transform(), except);
}

Engine::Bounds LevelItem::GetBounds(bool cached, const std::vector<Engine::Renderer*>& except) {
    // The except list counts only when the box is computed; a filled cache is returned whatever
    // list it was made with.
    if (cached && !(_cachedBounds == Engine::Bounds())) {
        return _cachedBounds;
    }
    CacheBounds(except);
    return _cachedBounds;
}

void LevelItem::Destroy(float t) {
    if (isDestroyed()) {
        Log::Error("This Level Item has been already destroyed.");
        return;
    }
    UI::CoreView::Destroy(t);
    // An item without a hub is destroyed with no announcement.
    if (hub != nullptr) {
        hub->Get<Misc::OVSgnl::LevelItemSignals::Destroy>().Dispatch(this);
    }
}

} // namespace OrvelCore::Game::Levels
