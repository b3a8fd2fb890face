#pragma once

namespace Engine {

// Registers the render components ("Renderer", "MeshRenderer", "MeshFilter", "ParticleSystem",
// "ParticleSystemRenderer") and the "Mesh", "Material" and "Sprite" asset classes by name, so
// authored files can use them, and the ".png" loader. Calling it again does nothing.
void RegisterRenderTypes();

} // namespace Engine
