#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/ui/transition/TransitionOverlay.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

#include <array>

namespace OrvelCore::Game::Levels {
class Level;
}

namespace OrvelCore::Game::UI {

// Owner of the run's one transition overlay, kept across scene loads: when its object is made it
// makes the overlay from the settings' template under its container; for every level run it hides
// the overlay once that level is ready and forwards the overlay's four signals to that level's hub.
class TransitionOverlayManager : public Engine::Behaviour, public Di::IInjectable {
public:
    // Authored: the parents of views drawn below the overlay, of the overlay, and above it.
    Engine::Ref<Engine::Transform> _belowContainer;
    Engine::Ref<Engine::Transform> _container;
    Engine::Ref<Engine::Transform> _aboveContainer;

    Engine::Transform* belowContainer() const { return _belowContainer.get(); }
    Engine::Transform* aboveContainer() const { return _aboveContainer.get(); }
    // The overlay made from the template; nullptr when the settings name none.
    TransitionOverlay* overlay() const { return _overlay.get(); }

    // Subscribes to the level manager's level runs.
    void Construct();

    // The authored fields "_belowContainer", "_container", "_aboveContainer".
    static void Describe(Engine::ClassInfo<TransitionOverlayManager, Engine::Behaviour>& c);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelRun(Levels::Level* level);
    void DropForwardings();

    Engine::Ref<TransitionOverlay> _overlay;
    // The forwardings of onShowStart, onShowComplete, onHideStart, onHideComplete to the last level.
    std::array<OrvelSignals::TheSignal<>::CallbackPtr, 4> _forwardings;
    bool _subscribed = false;
};

} // namespace OrvelCore::Game::UI
