/*
 * Blends two colours, alpha included, by one shared weight; clamping it first means a t outside
 * [0, 1] does not extrapolate.
 */
#include "platform/engine/math/Color.h"

#include "platform/engine/math/MathUtils.h"

namespace Engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    float k = Math::Clamp01(t);
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

} // namespace Engine
