#pragma once

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/states/StateListener.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <string>

namespace OrvelCore::Game::States {

// Runs its authored calls whenever the scene's state machine enters the state stateId, while the
// component is enabled.
class StateListenerMB : public Engine::Behaviour, public Di::IInjectable {
public:
    // The scene hub; reads as null once the scene's container is gone.
    Engine::Ref<OrvelSignals::SignalHub> hub;
    // Authored.
    std::string stateId;
    Engine::AuthoredAction<> onStateSet;

    // Makes the listener and starts listening when the component is enabled.
    void Construct();

    StateListener* listener() const { return _listener.get(); }

    // The authored fields "stateId" and "onStateSet".
    static void Describe(Engine::ClassInfo<StateListenerMB, Engine::Behaviour>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool value);

    std::unique_ptr<StateListener> _listener;
};

} // namespace OrvelCore::Game::States
