#pragma once

namespace Physics {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal = 0, // as the world's queriesHitTriggers says (true by default)
    Ignore = 1,
    Collide = 2,
};

} // namespace Physics
