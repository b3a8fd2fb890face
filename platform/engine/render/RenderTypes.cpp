/*
 * Makes the render module known to the asset system: component and asset classes, built-in meshes,
 * and loaders by file extension. Classes and meshes are registered on each call, while a loader is
 * added only for an extension that has none.
 */
#include "platform/engine/render/RenderTypes.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/render/BuiltinMeshes.h"
#include "platform/engine/render/GltfAssetLoader.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Outlinable.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/PngAssetLoader.h"
#include "platform/engine/render/PostProcessVolume.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/SpriteSheet.h"

namespace Engine {

void RegisterRenderTypes() {
    Engine::Register<Renderer, MeshRenderer, MeshFilter, ParticleSystem, ParticleSystemRenderer,
                     SpriteRenderer, SkinnedMeshRenderer, Light, Outlinable, PostProcessVolume,
                     SceneRenderSettings, Mesh, Material, Sprite, SpriteSheet>();
    BuiltinMeshes::Register();
    // A loader registered earlier for the extension is kept, so a program can install its own
    // before this call.
    if (!Assets::HasLoader(".png")) {
        Assets::RegisterLoader(".png", std::make_unique<PngAssetLoader>());
    }
    // Each extension is checked separately and gets its own loader object, so replacing the one
    // for ".glb" still leaves ".gltf" served here.
    for (const char* extension : {".gltf", ".glb"}) {
        if (!Assets::HasLoader(extension)) {
            Assets::RegisterLoader(extension, std::make_unique<GltfAssetLoader>());
        }
    }
}

} // namespace Engine
