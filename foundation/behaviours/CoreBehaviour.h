#pragma once

#include <memory>

#include "foundation/signals/TheSignal.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Core {

// Base of the system's scripted components: a destruction signal and an idempotent, optionally
// delayed destroy of the component's whole scene object.
class CoreBehaviour : public Engine::Behaviour {
public:
    CoreBehaviour() = default;
    ~CoreBehaviour() override;

    // Fired once when the engine destroys the component; created on first read. Read after the
    // destruction step, it is a new signal that never fires.
    OrvelSignals::TheSignal<>& onDestroy();
    // True once Destroy was asked for or the destruction step has run.
    bool isDestroyed() const { return _isDestroyed; }

    // Asks the engine to destroy the scene object after t seconds (0: at the end of the frame). Only
    // the first call counts.
    virtual void Destroy(float t = 0.0f);

protected:
    // The destruction step: dispatches the destruction signal if it was ever created, removes its
    // subscribers and drops it. Overrides must call it.
    void OnDestroy() override;

private:
    std::unique_ptr<OrvelSignals::TheSignal<>> _onDestroy;
    bool _isDestroyed = false;
};

} // namespace OrvelCore::Game::Core
