#pragma once

#include "platform/engine/math/Color.h"
#include "platform/tween/Handle.h"

#include <string_view>

namespace Engine {
class Material;
} // namespace Engine

namespace Tween {

// A colour of the material ("_Color" unless another is named) to `end`, on the shared runner. The
// material is its target (`KillTweensOf(&material)` finds it) and its link: once the material is gone
// (a renderer's own copy goes with its renderer) the tween writes nothing more and is killed.
Tweener ColorTo(Engine::Material& material, const Engine::Color& end, float duration,
                std::string_view property = "_Color");

} // namespace Tween
