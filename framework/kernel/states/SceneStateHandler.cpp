/*
 * Keeps the scene's list of switchables and, on a state switch, activates or deactivates them by
 * priority. The list starts from the scene's own bindings and then grows and shrinks as tunnels
 * add and remove theirs, even in the middle of a switch.
 */
#include "framework/kernel/states/SceneStateHandler.h"

#include "framework/kernel/states/State.h"

#include <algorithm>
#include <string>

namespace OrvelCore::Game::States {

void SceneStateHandler::Construct() {
    _switchables.insert(_switchables.end(), switchablesByState.begin(), switchablesByState.end());
}

std::vector<API::ISwitchableByState*>
SceneStateHandler::AddSwitchables(const std::vector<API::ISwitchableByState*>& list) {
    std::vector<API::ISwitchableByState*> added;
    for (API::ISwitchableByState* s : list) {
        if (AddSwitchable(s)) {
            added.push_back(s);
        }
    }
    return added;
}

bool SceneStateHandler::AddSwitchable(API::ISwitchableByState* s) {
    if (std::find(_switchables.begin(), _switchables.end(), s) != _switchables.end()) {
        return false;
    }
    _switchables.push_back(s);
    return true;
}

void SceneStateHandler::RemoveSwitchables(const std::vector<API::ISwitchableByState*>& list) {
    for (API::ISwitchableByState* s : list) {
        std::erase(_switchables, s);
    }
}

void SceneStateHandler::SwitchTo(const State& state) {
    // Works on a copy because a callback may change _switchables, which would invalidate iterators
    // into it. One added during the pass waits for the next switch.
    std::vector<API::ISwitchableByState*> ordered = _switchables;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const API::ISwitchableByState* a, const API::ISwitchableByState* b) {
                         // Greater first, and the stable sort keeps ties in order: priorities 1,
                         // 5, 5 are visited as second, third, first.
                         return a->priority() > b->priority();
                     });
    const std::string id = state.id();
    for (API::ISwitchableByState* s : ordered) {
        // An activation may end an object context, whose tunnel takes its switchables out.
        if (std::find(_switchables.begin(), _switchables.end(), s) == _switchables.end()) {
            continue;
        }
        // Activation is tested first, so an id in both sets activates.
        if (s->HasActivationState(id)) {
            s->Activate();
        } else if (s->HasDeactivationState(id)) {
            s->Deactivate();
        }
    }
}

} // namespace OrvelCore::Game::States
