/*
 * Both accessors return the same shared object, built on first use.
 */
#include "foundation/tools/Culture.h"

namespace OrvelCore::Tools {

const Culture& Culture::Invariant() {
    static const Culture invariant{};
    return invariant;
}

const Culture& Culture::Current() {
    return Invariant();
}

} // namespace OrvelCore::Tools
