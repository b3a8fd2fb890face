/*
 * Merges renderer boxes into one and grows a box on one side only. The four directional functions
 * differ just in the axis and the kept face they hand to one shared helper, which resizes and
 * recentres a copy.
 */
#include "foundation/tools/BoundsUtils.h"

#include "platform/engine/render/Renderer.h"

namespace OrvelCore::Tools::BoundsUtils {
namespace {

enum class KeptFace { Minimum, Maximum };

// The box with the size along one axis (0 = x, 2 = z) grown, the kept face staying in place.
Engine::Bounds Expanded(const Engine::Bounds& box, int axis, float amount, bool mul, KeptFace kept) {
    Engine::Vector3 size = box.size();
    Engine::Vector3 center = box.center();
    const float oldSize = size[axis];
    const float newSize = mul ? oldSize * amount : oldSize + amount;
    const float shift = (newSize - oldSize) / 2.0f;
    size[axis] = newSize;
    // Moving the centre by half the growth holds one face still: size 4 around 0, grown by 2 with
    // the minimum kept, becomes size 6 around 1, so it spans -2 to 4 instead of -2 to 2.
    center[axis] += kept == KeptFace::Minimum ? shift : -shift;
    return Engine::Bounds(center, size);
}

constexpr int AxisX = 0;
constexpr int AxisZ = 2;

} // namespace

Engine::Bounds Calculate(std::span<const Engine::Renderer* const> renderers) {
    Engine::Bounds enclosing;
    bool first = true;
    for (const Engine::Renderer* renderer : renderers) {
        if (renderer == nullptr) {
            continue;
        }
        if (first) {
            // Starting from the first box itself keeps the default box from being merged into the
            // result.
            enclosing = renderer->bounds();
            first = false;
        } else {
            enclosing.Encapsulate(renderer->bounds());
        }
    }
    return enclosing;
}

Engine::Bounds ExpandBack(const Engine::Bounds& box, float amount, bool mul) {
    return Expanded(box, AxisZ, amount, mul, KeptFace::Maximum);
}

Engine::Bounds ExpandFront(const Engine::Bounds& box, float amount, bool mul) {
    return Expanded(box, AxisZ, amount, mul, KeptFace::Minimum);
}

Engine::Bounds ExpandLeft(const Engine::Bounds& box, float amount, bool mul) {
    return Expanded(box, AxisX, amount, mul, KeptFace::Maximum);
}

Engine::Bounds ExpandRight(const Engine::Bounds& box, float amount, bool mul) {
    return Expanded(box, AxisX, amount, mul, KeptFace::Minimum);
}

} // namespace OrvelCore::Tools::BoundsUtils
