#pragma once

#include "foundation/signals/SignalHub.h"
#include "foundation/signals/TheValueSignals.h"

#include <string>

namespace OrvelCore::Game::States {

class State;

// Tells whether the state just entered is the one it watches: on every switch of the hub's state
// machine, onStateSet carries (the new state's id equals stateId, ordinal).
class StateListener {
public:
    StateListener(OrvelSignals::SignalHub* hub, std::string stateId);
    StateListener(const StateListener&) = delete;
    StateListener& operator=(const StateListener&) = delete;

    OrvelSignals::SignalHub* hub() const { return _hub; }
    const std::string& stateId() const { return _stateId; }
    OrvelSignals::TheSignalBool& onStateSet() { return _onStateSet; }

    // true: listens to the hub's switches (once, however often called); false: stops. The owner
    // stops it before the hub goes.
    void EnableListen(bool value);
    bool listening() const { return _listening; }

    void OnSwitch(State* state);

private:
    OrvelSignals::SignalHub* _hub;
    std::string _stateId;
    OrvelSignals::TheSignalBool _onStateSet;
    bool _listening = false;
};

} // namespace OrvelCore::Game::States
