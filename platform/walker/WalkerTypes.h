#pragma once

namespace Walker {

// Registers "GroundMover" by name, so authored files can use it and copies keep it. Calling it
// again does nothing.
void RegisterWalkerTypes();

} // namespace Walker
