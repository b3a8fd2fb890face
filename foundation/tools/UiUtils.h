#pragma once

namespace UI {
class EventSystem;
} // namespace UI

namespace OrvelCore::Tools::UiUtils {

// Whether the event system reports the pointer (the mouse) over a UI object; otherwise, when a touch
// is down and the first touch has just begun, whether that finger is over a UI object.
bool IsPointerOverSceneObject(const UI::EventSystem& eventSystem);
bool IsPointerOverSceneObject();
// A UI ray cast at the pointer's position (the first touch when a finger is down): whether any
// object hit has a UI rect.
bool IsPointerOverUIObject(UI::EventSystem& eventSystem);
bool IsPointerOverUIObject();

} // namespace OrvelCore::Tools::UiUtils
