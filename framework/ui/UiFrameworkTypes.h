#pragma once

namespace OrvelCore::Game::UI {

// Registers the UI framework's authored components by name (once): windows, overlay screens,
// containers, blockers, pop-ups and the small views.
void RegisterUiFrameworkTypes();

} // namespace OrvelCore::Game::UI
