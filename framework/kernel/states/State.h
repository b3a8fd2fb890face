#pragma once

#include <string>

namespace OrvelCore::Game::States {

// A state of a scene's state machine. A state class has no fields; its exact class is its identity
// within a machine, and its id names it to the switchables and listeners.
class State {
public:
    virtual ~State() = default;

    virtual std::string id() const = 0;
};

} // namespace OrvelCore::Game::States
