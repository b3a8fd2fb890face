/*
 * Ties a save property's disposal to scene objects by subscribing to their destroy listeners, and
 * withdraws those subscriptions if the property goes first.
 */
#include "framework/kernel/save/api/BaseSaveProperty.h"

namespace OrvelCore::Game::SaveProperties::Api {

BaseSaveProperty<>::~BaseSaveProperty() {
    for (const auto& linked : _linkedListeners) {
        // The scene object may have gone before the property; its reference then gives null and
        // there is nothing to unsubscribe from.
        if (Misc::OnDestroyListener* listener = linked.get()) {
            listener->onDestroy().Off(
                OrvelSignals::Handler<>{this, &BaseSaveProperty::OnLinkedObjectDestroyed});
        }
    }
}

void BaseSaveProperty<>::LinkToDispose(Engine::SceneObject& target) {
    auto* listener = target.GetOrAddComponent<Misc::OnDestroyListener>();
    if (listener == nullptr) {
        Log::Error(Log::Format("Save property \"{0}\" cannot be linked to {1}: it is being destroyed", key(),
                               target.name()));
        return;
    }
    listener->onDestroy().On(OrvelSignals::Handler<>{this, &BaseSaveProperty::OnLinkedObjectDestroyed}, true);
    // Drops references to listeners already gone, so that a long-lived property linked to many
    // short-lived objects does not collect dead entries.
    std::erase_if(_linkedListeners, [](const auto& linked) { return !linked; });
    _linkedListeners.emplace_back(listener);
}

void BaseSaveProperty<>::OnLinkedObjectDestroyed() {
    Dispose();
}

} // namespace OrvelCore::Game::SaveProperties::Api
