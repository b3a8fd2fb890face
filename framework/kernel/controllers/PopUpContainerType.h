#pragma once

namespace OrvelCore::Game::Enums {

// The layer a pop-up is drawn in: below the menus, above the menus, or above windows.
enum class PopUpContainerType { UnderMenu = 0, OverMenu = 1, OverWindow = 2 };

} // namespace OrvelCore::Game::Enums
