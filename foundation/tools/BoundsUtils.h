#pragma once

#include "platform/engine/math/Bounds.h"

#include <span>

namespace Engine {
class Renderer;
}

namespace OrvelCore::Tools::BoundsUtils {

// The box around the world boxes of all the renderers: the first one's box grown by each following
// one. The empty box for no renderers; null entries are passed over.
Engine::Bounds Calculate(std::span<const Engine::Renderer* const> renderers);

// Copies of the box grown along one axis: the new size is size x amount when mul, else size +
// amount, and the centre moves so that one face stays where it was. Back and Front work on z
// (Back keeps the face at maximum z, Front the one at minimum z); Left and Right work on x (Left
// keeps the face at maximum x, Right the one at minimum x).
Engine::Bounds ExpandBack(const Engine::Bounds& box, float amount, bool mul);
Engine::Bounds ExpandFront(const Engine::Bounds& box, float amount, bool mul);
Engine::Bounds ExpandLeft(const Engine::Bounds& box, float amount, bool mul = false);
Engine::Bounds ExpandRight(const Engine::Bounds& box, float amount, bool mul = false);

} // namespace OrvelCore::Tools::BoundsUtils
