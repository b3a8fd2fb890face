#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/controllers/ISwitchableByState.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvelCore::Game::Controllers {

// A controller the scene state handler switches on and off by state. It starts inactive and changes
// only through Activate and Deactivate.
class ControllerSwitchableByState : public CoreController, public API::ISwitchableByState {
public:
    static void
    Describe(Engine::ClassInfo<ControllerSwitchableByState, CoreController, API::ISwitchableByState>&) {}

    // When true (the default), Activate on an active controller and Deactivate on an inactive one
    // do nothing.
    bool denyMultipleCall = true;

    int priority() const override { return _priority; }
    bool isActive() const override { return _isActive; }
    // Ordinal comparison; false while the list was never created.
    bool HasActivationState(const std::string& state) const override;
    bool HasDeactivationState(const std::string& state) const override;
    // Appends each id in order; an id already listed is skipped with the warning "Already has state "
    // followed by the id.
    void AddActivationStates(const std::vector<std::string>& states) override;
    void AddDeactivationStates(const std::vector<std::string>& states) override;
    void Activate() override;
    void Deactivate() override;

    // How many times Activate and Deactivate took effect.
    int activateCount() const { return _activateCount; }
    int deactivateCount() const { return _deactivateCount; }

protected:
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}

    void SetPriority(int value) { _priority = value; }

private:
    static bool Contains(const std::optional<std::vector<std::string>>& states, const std::string& state);
    static void AddStates(std::optional<std::vector<std::string>>& list,
                          const std::vector<std::string>& states);

    std::optional<std::vector<std::string>> _activationStates;
    std::optional<std::vector<std::string>> _deactivationStates;
    int _activateCount = 0;
    int _deactivateCount = 0;
    int _priority = 0;
    bool _isActive = false;
};

} // namespace OrvelCore::Game::Controllers
