#pragma once

#include "platform/engine/math/Bounds.h"

#include <span>
#include <vector>

namespace Engine {
class Transform;
}

namespace OrvelCore::Tools::ArrangeUtils {

// The i-th point of a line whose spacing grows by gapOffsetPerStep each step:
// start + axis x (i x gap + i x i x gapOffsetPerStep).
Engine::Vector3 LineChildArrange(int i, const Engine::Vector3& start, const Engine::Vector3& axis, float gap,
                                 float gapOffsetPerStep);

// A new list with LineChildArrange(i, ...) for each child index i of the transform.
std::vector<Engine::Vector3> LineChildrenArrange(const Engine::Transform& transform,
                                                 const Engine::Vector3& start, const Engine::Vector3& axis,
                                                 float gap, float gapOffsetPerStep);

// axis x sin((i + 1) x frequency + offset).
Engine::Vector3 WaveChildArrange(int i, const Engine::Vector3& axis, float frequency, float offset);

// Lays the boxes one after another from start along axis (per component): each box's position is
// cursor + alignCenter x (axis x size / 2 - centre), then the cursor advances by gap + axis x size.
// A 0 in alignCenter leaves that component at the cursor.
std::vector<Engine::Vector3> StraightArrangeBounds(std::span<const Engine::Bounds> boxes,
                                                   const Engine::Vector3& axis, const Engine::Vector3& gap,
                                                   const Engine::Vector3& start,
                                                   const Engine::Vector3& alignCenter);
// The same, appending one position per box to result (which is not cleared first).
void StraightArrangeBoundsNonAlloc(std::span<const Engine::Bounds> boxes,
                                   std::vector<Engine::Vector3>& result, const Engine::Vector3& axis,
                                   const Engine::Vector3& gap, const Engine::Vector3& start,
                                   const Engine::Vector3& alignCenter);

} // namespace OrvelCore::Tools::ArrangeUtils
