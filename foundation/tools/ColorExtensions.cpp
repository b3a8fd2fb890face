/*
 * Builds a new colour, so the one passed in keeps its alpha.
 */
#include "foundation/tools/ColorExtensions.h"

namespace OrvelCore::Tools::ColorExtensions {

Engine::Color SetAlpha(const Engine::Color& colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

} // namespace OrvelCore::Tools::ColorExtensions
