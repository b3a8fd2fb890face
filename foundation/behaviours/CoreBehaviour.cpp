#include "foundation/behaviours/CoreBehaviour.h"

#include "platform/engine/core/World.h"

namespace OrvelCore::Game::Core {

CoreBehaviour::~CoreBehaviour() = default;

OrvelSignals::TheSignal<>& CoreBehaviour::onDestroy() {
    if (_onDestroy == nullptr) {
        _onDestroy = std::make_unique<OrvelSignals::TheSignal<>>();
    }
    return *_onDestroy;
}

void CoreBehaviour::Destroy(float t) {
    if (_isDestroyed) {
        return;
    }
    _isDestroyed = true;
    Engine::Destroy(sceneObject(), t);
}

void CoreBehaviour::OnDestroy() {
    if (_onDestroy != nullptr) {
        _onDestroy->Dispatch();
        // A subscriber may have read onDestroy again; the signal is still the same one.
        if (_onDestroy != nullptr) {
            _onDestroy->OffAll();
        }
    }
    _onDestroy.reset();
    _isDestroyed = true;
}

} // namespace OrvelCore::Game::Core
