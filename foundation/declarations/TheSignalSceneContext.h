#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "foundation/signals/ASignal.h"

namespace OrvelCore::Game::Misc {

// A signal carrying a scene's dependency-injection context: the type of the level manager's
// scene-start signal.
class TheSignalSceneContext : public OrvelSignals::ASignal<Di::SceneContext*> {
public:
    TheSignalSceneContext() = default;
};

} // namespace OrvelCore::Game::Misc
