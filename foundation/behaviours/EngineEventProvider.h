#pragma once

#include "foundation/behaviours/CoreBehaviourWithValidate.h"

namespace OrvelCore::Game::Misc {

// The run-wide host of resumable routines for services that are not scene behaviours; the project
// context makes one on a scene object of its own named "EngineEventProvider".
class EngineEventProvider : public Core::CoreBehaviourWithValidate {};

} // namespace OrvelCore::Game::Misc
