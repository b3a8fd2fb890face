/*
 * Forwards each free function of the Input namespace to the InputSystem service of the current
 * world. The service is looked up on every call and not kept here, so calls follow whichever world
 * is current at that moment.
 */
#include "platform/input/Input.h"

#include "platform/engine/core/World.h"
#include "platform/input/InputSystem.h"

namespace Input {

namespace {

InputSystem& system() {
    return Engine::World::current().Service<InputSystem>();
}

} // namespace

int touchCount() {
    return system().touchCount();
}

const Touch& GetTouch(int index) {
    return system().GetTouch(index);
}

// The reference leads to the service's own list, which the next Input phase rewrites; copy what
// must outlast the frame.
const std::vector<Touch>& touches() {
    return system().touches();
}

Engine::Vector2 mousePosition() {
    return system().mousePosition();
}

bool GetMouseButton(int button) {
    return system().GetMouseButton(button);
}

bool GetMouseButtonDown(int button) {
    return system().GetMouseButtonDown(button);
}

bool GetMouseButtonUp(int button) {
    return system().GetMouseButtonUp(button);
}

bool GetKey(KeyCode key) {
    return system().GetKey(key);
}

bool GetKeyDown(KeyCode key) {
    return system().GetKeyDown(key);
}

bool GetKeyUp(KeyCode key) {
    return system().GetKeyUp(key);
}

bool anyKeyDown() {
    return system().anyKeyDown();
}

float GetAxis(std::string_view axisName) {
    return system().GetAxis(axisName);
}

void Enqueue(const InputEvent& event) {
    system().Enqueue(event);
}

} // namespace Input
