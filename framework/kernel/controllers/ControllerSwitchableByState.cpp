/*
 * Keeps the two state lists and the active flag of a switchable controller. The lists only answer
 * queries: Activate and Deactivate don't consult them, so the caller matches the state first.
 */
#include "framework/kernel/controllers/ControllerSwitchableByState.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelCore::Game::Controllers {

bool ControllerSwitchableByState::HasActivationState(const std::string& state) const {
    return Contains(_activationStates, state);
}

bool ControllerSwitchableByState::HasDeactivationState(const std::string& state) const {
    return Contains(_deactivationStates, state);
}

void ControllerSwitchableByState::AddActivationStates(const std::vector<std::string>& states) {
    AddStates(_activationStates, states);
}

void ControllerSwitchableByState::AddDeactivationStates(const std::vector<std::string>& states) {
    AddStates(_deactivationStates, states);
}

void ControllerSwitchableByState::Activate() {
    // With denyMultipleCall off, a repeated call goes through, raising the count and running the
    // hook again.
    if (denyMultipleCall && _isActive) {
        return;
    }
    // Set before the hook, so ActivateInternal already sees isActive() as true and a nested
    // Activate stops at the guard while denyMultipleCall is on.
    _isActive = true;
    ++_activateCount;
    ActivateInternal();
}

void ControllerSwitchableByState::Deactivate() {
    if (denyMultipleCall && !_isActive) {
        return;
    }
    _isActive = false;
    ++_deactivateCount;
    DeactivateInternal();
}

bool ControllerSwitchableByState::Contains(const std::optional<std::vector<std::string>>& states,
                                           const std::string& state) {
    return states.has_value() && std::find(states->begin(), states->end(), state) != states->end();
}

void ControllerSwitchableByState::AddStates(std::optional<std::vector<std::string>>& list,
                                            const std::vector<std::string>& states) {
    // Created even when states is empty; lookups then still give false.
    if (!list.has_value()) {
        list.emplace();
    }
    for (const std::string& state : states) {
        // Searches the growing list, so repeats within one call are caught too: adding B, A, B to
        // a list holding A leaves A, B and logs two warnings.
        if (std::find(list->begin(), list->end(), state) != list->end()) {
            Log::Warning("Already has state " + state);
            continue;
        }
        list->push_back(state);
    }
}

} // namespace OrvelCore::Game::Controllers
