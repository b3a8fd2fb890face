#pragma once

#include <vector>

namespace Engine {

class World;

// The engine worlds alive, in the order they were made (see World), for the services that reach
// every world's part of themselves.
const std::vector<World*>& LiveWorlds();

} // namespace Engine
