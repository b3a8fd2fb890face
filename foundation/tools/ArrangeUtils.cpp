/*
 * Computes positions for lines, waves and runs of boxes; it moves no object itself, so the caller
 * applies the points. The line list calls the single-point function once per child index, and the
 * allocating box layout fills a fresh list through the appending one.
 */
#include "foundation/tools/ArrangeUtils.h"

#include "platform/engine/core/Transform.h"

#include <cmath>

namespace OrvelCore::Tools::ArrangeUtils {

Engine::Vector3 LineChildArrange(int i, const Engine::Vector3& start, const Engine::Vector3& axis, float gap,
                                 float gapOffsetPerStep) {
    const auto step = static_cast<float>(i);
    // The offset grows with the square of the index: with gap 2 and gapOffsetPerStep 0.5, indices
    // 0 to 3 give axis times 0, 2.5, 6 and 10.5.
    return start + axis * (step * gap + step * step * gapOffsetPerStep);
}

std::vector<Engine::Vector3> LineChildrenArrange(const Engine::Transform& transform,
                                                 const Engine::Vector3& start, const Engine::Vector3& axis,
                                                 float gap, float gapOffsetPerStep) {
    std::vector<Engine::Vector3> positions;
    positions.reserve(transform.childCount());
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        positions.push_back(LineChildArrange(static_cast<int>(i), start, axis, gap, gapOffsetPerStep));
    }
    return positions;
}

Engine::Vector3 WaveChildArrange(int i, const Engine::Vector3& axis, float frequency, float offset) {
    return axis * std::sin(static_cast<float>(i + 1) * frequency + offset);
}

std::vector<Engine::Vector3> StraightArrangeBounds(std::span<const Engine::Bounds> boxes,
                                                   const Engine::Vector3& axis, const Engine::Vector3& gap,
                                                   const Engine::Vector3& start,
                                                   const Engine::Vector3& alignCenter) {
    std::vector<Engine::Vector3> result;
    result.reserve(boxes.size());
    StraightArrangeBoundsNonAlloc(boxes, result, axis, gap, start, alignCenter);
    return result;
}

void StraightArrangeBoundsNonAlloc(std::span<const Engine::Bounds> boxes,
                                   std::vector<Engine::Vector3>& result, const Engine::Vector3& axis,
                                   const Engine::Vector3& gap, const Engine::Vector3& start,
                                   const Engine::Vector3& alignCenter) {
    Engine::Vector3 cursor = start;
    for (const Engine::Bounds& box : boxes) {
        const Engine::Vector3 size = box.size();
        // Subtracting the box's own centre makes up for a box that is not centred on its origin.
        // On x, with axis, alignCenter and gap 1 and start 0, centred boxes of size 2 and 4 get 1
        // and 5.
        result.push_back(cursor + alignCenter * (axis * size / 2.0f - box.center()));
        // The gap is not scaled by axis, so its components move the cursor even where axis is 0.
        cursor += gap + axis * size;
    }
}

} // namespace OrvelCore::Tools::ArrangeUtils
