#pragma once

namespace OrvelCore::Game::Misc {

// Makes the children arrangers, the point collectors and the gizmo painters known to authored files
// under their class names.
void RegisterArrangerTypes();

} // namespace OrvelCore::Game::Misc
