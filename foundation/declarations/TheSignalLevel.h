#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "foundation/signals/ASignal.h"

namespace OrvelCore::Game::Misc {

// A signal carrying the level root object: the base of the level signals and the type of the level
// manager's level-run signal.
class TheSignalLevel : public OrvelSignals::ASignal<Levels::Level*> {
public:
    TheSignalLevel() = default;
};

} // namespace OrvelCore::Game::Misc
