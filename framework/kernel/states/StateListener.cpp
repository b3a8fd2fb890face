/*
 * Turns the state machine's switch signal into a yes-or-no signal for one state id.
 */
#include "framework/kernel/states/StateListener.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/states/State.h"

#include <utility>

namespace OrvelCore::Game::States {

StateListener::StateListener(OrvelSignals::SignalHub* hub, std::string stateId)
    : _hub(hub)
    , _stateId(std::move(stateId)) {}

void StateListener::EnableListen(bool value) {
    auto& signal = _hub->Get<Misc::OVSgnl::StateMachineSignals::Switch>();
    // Built from the same object and method for both branches, so Off names the target that On
    // registered.
    const OrvelSignals::Handler<State*> handler{this, &StateListener::OnSwitch};
    if (value) {
        signal.On(handler, true);
    } else {
        signal.Off(handler);
    }
    _listening = value;
}

void StateListener::OnSwitch(State* state) {
    // Dispatches on every switch received, with false for a null state or another id.
    _onStateSet.Dispatch(state != nullptr && state->id() == _stateId);
}

} // namespace OrvelCore::Game::States
