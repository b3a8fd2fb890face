/*
 * Keeps the throw in one place that the Ref template calls.
 */
#include "platform/engine/core/Ref.h"

namespace Engine {

void ThrowMissingReference() {
    throw MissingReferenceError("The object has been destroyed but is still being accessed.");
}

} // namespace Engine
