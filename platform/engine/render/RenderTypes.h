#pragma once

namespace Engine {

// Registers the render components ("Renderer", "MeshRenderer", "MeshFilter", "ParticleSystem",
// "ParticleSystemRenderer") and the "Mesh" asset class by name, so authored files can use them.
// Calling it again does nothing.
void RegisterRenderTypes();

} // namespace Engine
