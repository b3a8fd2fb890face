#pragma once

#include <string_view>

namespace Render {

// The GLSL 330 core sources of the renderer's programs. Vertex inputs of the surface programs:
// 0 position, 1 normal, 2 uv, 3 colour; per instance 4-7 the object-to-world matrix (columns) and 8
// the instance colour (material colour, or its override).
namespace Shaders {

// Lit and unlit surfaces: colour x vertex colour x texture, lit by ambient + Lambert of the one
// directional light (with its shadow map), then linear fog.
std::string_view SurfaceVertex();
std::string_view SurfaceFragment();
// Depth only, from the light (shadow map); and the outline's hull grown along the normals.
std::string_view DepthVertex();
std::string_view DepthFragment();
std::string_view OutlineVertex();
std::string_view OutlineFragment();
// Particles: world-space quads of position, uv and colour through uMatrix (the view-projection),
// times the texture and the tint.
std::string_view ParticleVertex();
std::string_view ParticleFragment();
// The sky behind everything: a full-screen triangle shading the view direction.
std::string_view SkyVertex();
std::string_view SkyFragment();
// UI triangles: position, uv, colour through one matrix; modes: 0 the RGBA texture (images, and
// glyphs, whose atlas pages are white with their coverage as alpha), 1 a signed-distance rounded
// rect or circle (the uv is the point relative to its centre).
std::string_view UiVertex();
std::string_view UiFragment();

} // namespace Shaders

} // namespace Render
