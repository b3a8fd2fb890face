#pragma once

#include "platform/engine/math/Bounds.h"

namespace OrvelCore::Tools::BoundsUtils {

// Copies of the box grown along one axis: the new size is size x amount when mul, else size +
// amount, and the centre moves so that one face stays where it was. Back and Front work on z
// (Back keeps the face at maximum z, Front the one at minimum z); Left and Right work on x (Left
// keeps the face at maximum x, Right the one at minimum x).
Engine::Bounds ExpandBack(const Engine::Bounds& box, float amount, bool mul);
Engine::Bounds ExpandFront(const Engine::Bounds& box, float amount, bool mul);
Engine::Bounds ExpandLeft(const Engine::Bounds& box, float amount, bool mul = false);
Engine::Bounds ExpandRight(const Engine::Bounds& box, float amount, bool mul = false);

} // namespace OrvelCore::Tools::BoundsUtils
