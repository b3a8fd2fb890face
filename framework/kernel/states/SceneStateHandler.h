#pragma once

#include "framework/kernel/controllers/ISwitchableByState.h"
#include "framework/kernel/controllers/InSceneController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelCore::Game::States {

class State;

// Collects the state-switchable objects of a scene: the scene context's bindings at construction, and
// those of object contexts (rooms, characters) through their tunnels whenever such a context is made,
// during play as well. It does not listen to switches itself: a scene binds a derived handler in its
// place that subscribes to the machine's switch and calls SwitchTo.
class SceneStateHandler : public Controllers::InSceneController {
public:
    static void Describe(Engine::ClassInfo<SceneStateHandler, Controllers::InSceneController>& c) {
        c.Inject("switchablesByState", &SceneStateHandler::switchablesByState);
    }

    // Every binding of the interface in the scene context.
    std::vector<API::ISwitchableByState*> switchablesByState;

    // Appends every element of switchablesByState, duplicates included.
    void Construct() override;

    // AddSwitchable for each element, in list order; gives those that were new.
    std::vector<API::ISwitchableByState*> AddSwitchables(const std::vector<API::ISwitchableByState*>& list);
    // Appends s unless it is already collected (the same object); gives whether it was appended.
    bool AddSwitchable(API::ISwitchableByState* s);
    // Takes each element out (every occurrence): the switchables of an object context that ends.
    void RemoveSwitchables(const std::vector<API::ISwitchableByState*>& list);

    const std::vector<API::ISwitchableByState*>& switchables() const { return _switchables; }

protected:
    // Visits the collected switchables by descending priority (equal priorities in collection order):
    // Activate when the state's id is in its activation states, else Deactivate when it is in its
    // deactivation states, else nothing. A switchable taken out by an earlier visit's effect is
    // not visited.
    void SwitchTo(const State& state);

private:
    std::vector<API::ISwitchableByState*> _switchables;
};

} // namespace OrvelCore::Game::States
