#include "foundation/tools/MeshExtensions.h"

namespace OrvelCore::Tools::MeshExtensions {

std::unique_ptr<Engine::Mesh> Clone(const Engine::Mesh& mesh, bool /*withSubMeshes*/) {
    auto clone = std::make_unique<Engine::Mesh>();
    clone->SetName("Clone");
    clone->SetVertices(mesh.vertices());
    clone->SetTriangles(mesh.triangles());
    return clone;
}

} // namespace OrvelCore::Tools::MeshExtensions
