/*
 * Copies a mesh's vertex data and triangles into a new mesh that the caller owns, and gives a mesh
 * one uniform vertex colour.
 */
#include "foundation/tools/MeshExtensions.h"

#include <vector>

namespace OrvelCore::Tools::MeshExtensions {

std::unique_ptr<Engine::Mesh> Clone(const Engine::Mesh& mesh, bool withSubMeshes) {
    auto clone = std::make_unique<Engine::Mesh>();
    clone->SetName("Clone");
    clone->SetVertices(mesh.vertices());
    clone->SetNormals(mesh.normals());
    clone->SetUV(mesh.uv());
    clone->SetColors(mesh.colors());
    clone->SetTangents(mesh.tangents());
    // A mesh with a single sub-mesh takes the plain triangle path even when sub-meshes are asked
    // for.
    if (withSubMeshes && mesh.subMeshCount() > 1) {
        std::vector<std::vector<int>> subMeshes;
        for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
            subMeshes.push_back(mesh.GetTriangles(subMesh));
        }
        clone->SetSubMeshes(std::move(subMeshes));
    } else {
        clone->SetTriangles(mesh.triangles());
    }
    return clone;
}

void SetVertexColor(Engine::Mesh& mesh, Engine::Color color) {
    // The list is sized by the current vertex count, so it does not cover vertices added later.
    mesh.SetColors(std::vector<Engine::Color>(static_cast<std::size_t>(mesh.vertexCount()), color));
}

} // namespace OrvelCore::Tools::MeshExtensions
