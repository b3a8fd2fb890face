#pragma once

#include "foundation/behaviours/CoreBehaviourWithValidate.h"

namespace OrvelCore::Game::Misc {

// The base of the small scene behaviours that designers put on objects: a validating behaviour with
// nothing added.
class TinyBehaviour : public Core::CoreBehaviourWithValidate {};

// A tiny behaviour whose validation lays out the children of its object.
class TinyBehaviourArrange : public TinyBehaviour {
protected:
    void ValidateInternal(bool animate) override = 0;
};

} // namespace OrvelCore::Game::Misc
