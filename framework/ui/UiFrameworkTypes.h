#pragma once

namespace OrvelCore::Game::UI {

// Registers the UI framework's authored components by name (once): windows, overlay screens,
// containers, blockers, pop-ups, the small views and the joystick views.
void RegisterUiFrameworkTypes();

} // namespace OrvelCore::Game::UI
