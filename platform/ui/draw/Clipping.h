#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

// A mask's rect in canvas space: keep what is inside it, or (inverted) what is outside it.
struct ClipRect {
    Rect rect;
    bool inverted = false;
};

// A corner of a polygon being clipped; uv and colour are interpolated along cut edges.
struct ClipVertex {
    Engine::Vector2 position{0.0f};
    Engine::Vector2 uv{0.0f};
    Engine::Color color;
};

// The part of a convex polygon inside the rect (Sutherland-Hodgman), as a convex polygon (empty
// when nothing is left).
std::vector<Engine::Vector2> ClipPolygonToRect(const std::vector<Engine::Vector2>& polygon, const Rect& rect);

// The convex pieces of a convex polygon that survive every clip, in order.
std::vector<std::vector<ClipVertex>> ClipPolygon(std::vector<ClipVertex> polygon,
                                                 const std::vector<ClipRect>& clips);

} // namespace UI
