#pragma once

#include <string>
#include <vector>

namespace OrvelCore::Game::API {

// What the scene state handler activates and deactivates when the state machine switches state:
// higher priorities are visited first; an object lists the state ids that activate and deactivate it.
class ISwitchableByState {
public:
    virtual ~ISwitchableByState() = default;

    virtual int priority() const = 0;
    virtual bool isActive() const = 0;
    virtual bool HasActivationState(const std::string& state) const = 0;
    virtual bool HasDeactivationState(const std::string& state) const = 0;
    virtual void AddActivationStates(const std::vector<std::string>& states) = 0;
    virtual void AddDeactivationStates(const std::vector<std::string>& states) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace OrvelCore::Game::API
