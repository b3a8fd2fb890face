/*
 * Finds states by their exact class and makes one current, announcing it on the hub. Initialize
 * goes through the same SetState as later switches, so the first state is dispatched too.
 */
#include "framework/kernel/states/StateMachine.h"

#include "foundation/declarations/OVSgnl.h"
#include "platform/log/Log.h"

#include <string>

namespace OrvelCore::Game::States {

void StateMachine<>::Log(std::string_view message) const {
    // Lookup before :: skips functions, so this reaches the logger, not this method.
    Log::Info(std::string("[State Machine] ") + std::string(message));
}

void StateMachine<>::Initialize() {
    if (_states.empty()) {
        Log::Error("Couldn't find a state");
        return;
    }
    const State& first = *_states.front();
    SetState(std::type_index(typeid(first)));
}

void StateMachine<>::SetState(std::type_index stateType) {
    State* found = nullptr;
    for (const std::unique_ptr<State>& candidate : _states) {
        const State& state = *candidate;
        if (std::type_index(typeid(state)) == stateType) {
            found = candidate.get();
            break;
        }
    }
    if (found == nullptr) {
        Log::Error("Couldn't find a state");
        return;
    }
    if (found == _state) {
        Log::Error("State " + found->id() + " is already set.");
        return;
    }
    // Stored before the dispatch, so a handler that reads state() already sees the new state.
    _state = found;
    Log("Set state: <b>" + found->id() + "</b>");
    hub->Get<Misc::OVSgnl::StateMachineSignals::Switch>().Dispatch(found);
}

} // namespace OrvelCore::Game::States
