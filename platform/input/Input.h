#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

// The input state of the current world (its InputSystem service); see InputSystem. Throws
// std::logic_error when no world exists.
namespace Input {

int touchCount();
const Touch& GetTouch(int index);
const std::vector<Touch>& touches();
Engine::Vector2 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKeyDown();
float GetAxis(std::string_view axisName);

// Queues an event for the current world's next Input phase.
void Enqueue(const InputEvent& event);

} // namespace Input
