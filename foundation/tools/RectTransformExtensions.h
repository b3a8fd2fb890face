#pragma once

#include <array>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Tools::RectTransformExtensions {

// The four corners TransformBoundsTo reuses on every call.
inline std::array<Engine::Vector3, 4> corners{};

// Grows or shrinks the rect about its pivot to the size: with delta = size - current size,
// offsetMin -= delta * pivot and offsetMax += delta * (1 - pivot).
void SetSize(UI::RectTransform& rect, const Engine::Vector2& size);
void SetSize(UI::RectTransform& rect, float width, float height);
void SetSize(UI::RectTransform& rect, float size);
void SetWidth(UI::RectTransform& rect, float width);
void SetHeight(UI::RectTransform& rect, float height);
// Whether the point lies within half the rect's size of its anchored position, edges included
// (pivot and scale play no part).
bool Contains(const UI::RectTransform& rect, const Engine::Vector2& point);
// The box enclosing the source's world corners in the target's local space; the zero box without
// a source.
Engine::Bounds TransformBoundsTo(const UI::RectTransform* source, const Engine::Transform& target);

} // namespace OrvelCore::Tools::RectTransformExtensions
