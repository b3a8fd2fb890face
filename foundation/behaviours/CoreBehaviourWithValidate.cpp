/*
 * Supplies the do-nothing default of the validation step, which ignores its animate flag.
 */
#include "foundation/behaviours/CoreBehaviourWithValidate.h"

namespace OrvelCore::Game::Core {

void CoreBehaviourWithValidate::ValidateInternal(bool animate) {
    static_cast<void>(animate);
}

} // namespace OrvelCore::Game::Core
