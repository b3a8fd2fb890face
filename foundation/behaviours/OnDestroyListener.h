#pragma once

#include "foundation/behaviours/CoreBehaviour.h"

namespace OrvelCore::Game::Misc {

// Put on (get or add to) any scene object to learn through its onDestroy when the object is destroyed,
// also an object that was never active.
class OnDestroyListener : public Core::CoreBehaviour {
protected:
    bool destroyHookWithoutAwake() const override { return true; }
};

} // namespace OrvelCore::Game::Misc
