/*
 * Turns the joystick controller's down, drag and up signals into calls on the agents. Construct
 * sorts each agent by the interfaces it implements, stops them all and subscribes; a press then
 * places, starts and aims them, a drag aims them again and a release stops them. The handlers read
 * positions and directions from the controller, so it must have set them before it raises a
 * signal.
 */
#include "framework/ui/joystick/JoystickPresenter.h"

namespace OrvelCore::Game::UI {

void JoystickPresenter::Construct() {
    // Rebuilt from scratch, so a repeated Construct lists no agent twice; Unsubscribe below does
    // the same for the handlers.
    _agents.clear();
    _agents.reserve(agents.size());
    for (const Engine::Ref<Joystick::IJoystickAgent>& each : agents) {
        Joystick::IJoystickAgent* agent = each.get();
        if (agent == nullptr) {
            continue;
        }
        Agent kinds;
        kinds.agent = each;
        // A failed cast leaves nullptr for that kind. These raw pointers do not show destruction,
        // so each use checks the agent Ref first.
        kinds.screen = dynamic_cast<Joystick::IJoystickScreenAgent*>(agent);
        kinds.world = dynamic_cast<Joystick::IJoystickWorldAgent*>(agent);
        kinds.fixedScreen = dynamic_cast<Joystick::IFixedJoystickScreenAgent*>(agent);
        kinds.fixedWorld = dynamic_cast<Joystick::IFixedJoystickWorldAgent*>(agent);
        _agents.push_back(kinds);
    }
    // Runs before the controller check, so agents are stopped even without a controller.
    StopAll();
    Unsubscribe();
    if (controller == nullptr) {
        return;
    }
    _subscriptions.push_back(controller->onDown.On({this, &JoystickPresenter::OnDown}));
    _subscriptions.push_back(controller->onDrag.On({this, &JoystickPresenter::OnDrag}));
    _subscriptions.push_back(controller->onUp.On({this, &JoystickPresenter::OnUp}));
}

void JoystickPresenter::Dispose() {
    Unsubscribe();
    CoreController::Dispose();
}

void JoystickPresenter::Unsubscribe() {
    for (const auto& subscription : _subscriptions) {
        subscription->Off();
    }
    _subscriptions.clear();
}

void JoystickPresenter::StopAll() {
    for (const Agent& each : _agents) {
        if (Joystick::IJoystickAgent* agent = each.agent.get()) {
            agent->JoystickStopUsing();
        }
    }
}

void JoystickPresenter::OnDown() {
    for (const Agent& each : _agents) {
        Joystick::IJoystickAgent* agent = each.agent.get();
        if (agent == nullptr) {
            continue;
        }
        // Placed before it is started, so a floating stick appears at the press.
        if (each.screen != nullptr) {
            each.screen->UpdateJoystickPosition(controller->downPosition);
        }
        agent->JoystickStartUsing();
    }
    UpdateDirections();
}

void JoystickPresenter::OnDrag() {
    UpdateDirections();
}

void JoystickPresenter::OnUp() {
    StopAll();
}

void JoystickPresenter::UpdateDirections() {
    if (controller == nullptr) {
        return;
    }
    for (const Agent& each : _agents) {
        if (each.agent.get() == nullptr) {
            continue;
        }
        if (each.screen != nullptr) {
            each.screen->UpdateJoystickDirection(controller->screenDirection);
        } else if (each.world != nullptr) {
            each.world->UpdateJoystickDirection(controller->worldDirection);
        } else if (each.fixedScreen != nullptr) {
            // Tested with the point of the press, not the current one, so a drag that leaves the
            // bounds keeps moving the knob.
            if (!each.fixedScreen->IsPointerInside(controller->downPosition)) {
                continue;
            }
            each.fixedScreen->UpdateJoystickDirection(controller->screenDirection);
            const std::string id = each.fixedScreen->id();
            for (const Agent& other : _agents) {
                if (other.fixedWorld != nullptr && other.agent.get() != nullptr &&
                    other.fixedWorld->id() == id) {
                    other.fixedWorld->UpdateJoystickDirection(controller->worldDirection);
                }
            }
        }
    }
}

} // namespace OrvelCore::Game::UI
