#pragma once

namespace Engine {

// Registers the render components ("Renderer", "MeshRenderer", "MeshFilter", "ParticleSystem",
// "ParticleSystemRenderer", "SpriteRenderer", "SkinnedMeshRenderer", "Light", "Outlinable",
// "PostProcessVolume", "SceneRenderSettings") and the "Mesh", "Material" and "Sprite" asset classes by
// name, so authored files can use them, the built-in meshes ("Builtin/Box", ...) and the ".png",
// ".gltf" and ".glb" loaders. Calling it again does nothing.
void RegisterRenderTypes();

} // namespace Engine
