#pragma once

#include "foundation/behaviours/CoreBehaviour.h"

namespace OrvelCore::Game::Misc {

// Put on (get or add to) any scene object to learn through its onDestroy when the object is destroyed.
class OnDestroyListener : public Core::CoreBehaviour {};

} // namespace OrvelCore::Game::Misc
