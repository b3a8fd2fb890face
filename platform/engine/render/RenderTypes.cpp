#include "platform/engine/render/RenderTypes.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/PngAssetLoader.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace Engine {

void RegisterRenderTypes() {
    ComponentRegistry::Register<Renderer>("Renderer");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    AssetRegistry::Register<Mesh>("Mesh");
    AssetRegistry::Register<Material>("Material");
    AssetRegistry::Register<Sprite>("Sprite");
    if (!Assets::HasLoader(".png")) {
        Assets::RegisterLoader(".png", std::make_unique<PngAssetLoader>());
    }
}

} // namespace Engine
