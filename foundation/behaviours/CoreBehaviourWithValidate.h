#pragma once

#include "foundation/behaviours/CoreBehaviour.h"

namespace OrvelCore::Game::Core {

// A base behaviour with a validation step: owners call Validate after changing the component's
// inputs, and subclasses re-apply them in ValidateInternal.
class CoreBehaviourWithValidate : public CoreBehaviour {
public:
    void Validate() { ValidateInternal(false); }
    void Validate(bool animate) { ValidateInternal(animate); }

protected:
    // Empty here.
    virtual void ValidateInternal(bool animate);
};

} // namespace OrvelCore::Game::Core
