#pragma once

#include <vector>

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/CoreController.h"
#include "framework/levels_economy/joystick/IJoystickAgent.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::UI {

// Connects the joystick to everything it drives: every agent of its context and above is told when
// the stick starts and stops being used and gets the stick's direction in the form it takes. At
// construction every agent is stopped; the controller's signals are followed until the context ends.
class JoystickPresenter : public Controllers::CoreController {
public:
    static void Describe(Engine::ClassInfo<JoystickPresenter, Controllers::CoreController>& c) {
        c.Inject("controller", &JoystickPresenter::controller).Inject("agents", &JoystickPresenter::agents);
    }

    Joystick::JoystickController* controller = nullptr;
    // Scene views among them may be destroyed before the context ends: they are skipped then.
    std::vector<Engine::Ref<Joystick::IJoystickAgent>> agents;

    void Construct() override;
    void Dispose() override;

    // Hands the controller's directions to the agents in list order, each by its first kind: screen,
    // world, then fixed screen (only while the press began inside it, together with the fixed world
    // agents of its id); a fixed world agent gets nothing on its own.
    void UpdateDirections();

private:
    // One agent with the kinds it was found to be, looked up once.
    struct Agent {
        Engine::Ref<Joystick::IJoystickAgent> agent;
        Joystick::IJoystickScreenAgent* screen = nullptr;
        Joystick::IJoystickWorldAgent* world = nullptr;
        Joystick::IFixedJoystickScreenAgent* fixedScreen = nullptr;
        Joystick::IFixedJoystickWorldAgent* fixedWorld = nullptr;
    };

    void OnDown();
    void OnDrag();
    void OnUp();
    void StopAll();
    void Unsubscribe();

    std::vector<Agent> _agents;
    std::vector<OrvelSignals::TheSignal<>::CallbackPtr> _subscriptions;
};

} // namespace OrvelCore::Game::UI
