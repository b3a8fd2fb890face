#pragma once

namespace OrvelCore::Game::Misc {

// Makes BoundsMB and BoundsMBData known to authored files under their class names.
void RegisterBoundsTypes();

} // namespace OrvelCore::Game::Misc
