#include "platform/engine/render/RenderTypes.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"

namespace Engine {

void RegisterRenderTypes() {
    ComponentRegistry::Register<Renderer>("Renderer");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    AssetRegistry::Register<Mesh>("Mesh");
}

} // namespace Engine
