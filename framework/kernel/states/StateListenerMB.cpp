/*
 * Connects a plain StateListener to the component's life: Construct makes it and routes its true
 * signals to the authored calls, while enabling, disabling and destroying start or stop it through
 * Listen.
 */
#include "framework/kernel/states/StateListenerMB.h"

namespace OrvelCore::Game::States {

void StateListenerMB::Describe(Engine::ClassInfo<StateListenerMB, Engine::Behaviour>& c) {
    c.Name("StateListenerMB");
    c.Field("stateId", &StateListenerMB::stateId).Field("onStateSet", &StateListenerMB::onStateSet);
    c.Inject("hub", &StateListenerMB::hub);
}

void StateListenerMB::Construct() {
    _listener = std::make_unique<StateListener>(hub.get(), stateId);
    _listener->onStateSet().On([this](bool entered) {
        if (entered) {
            onStateSet.Invoke();
        }
    });
    // An OnEnable that came before Construct did nothing in Listen, so a component already enabled
    // has to start here.
    if (enabled()) {
        Listen(true);
    }
}

void StateListenerMB::OnEnable() {
    Listen(true);
}

void StateListenerMB::OnDisable() {
    Listen(false);
}

void StateListenerMB::OnDestroy() {
    Listen(false);
    _listener.reset();
}

void StateListenerMB::Listen(bool value) {
    // Nothing to do before Construct, or once the hub has gone with its scene.
    if (_listener == nullptr || hub.get() == nullptr || _listener->hub() != hub.get()) {
        return;
    }
    _listener->EnableListen(value);
}

} // namespace OrvelCore::Game::States
