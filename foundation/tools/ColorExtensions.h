#pragma once

#include "platform/engine/math/Color.h"

namespace OrvelCore::Tools::ColorExtensions {

// The colour with its alpha replaced.
Engine::Color SetAlpha(const Engine::Color& colour, float alpha);

} // namespace OrvelCore::Tools::ColorExtensions
