#include "platform/engine/render/Mesh.h"

#include <stdexcept>

namespace Engine {

void Mesh::SetTriangles(std::vector<int> triangles) {
    _triangles = std::move(triangles);
    _subMeshes.clear();
    Changed();
}

std::vector<int> Mesh::triangles() const {
    if (_subMeshes.empty()) {
        return _triangles;
    }
    std::vector<int> all;
    for (const std::vector<int>& subMesh : _subMeshes) {
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    }
    return all;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range("Mesh sub-mesh index out of range.");
    }
    return _subMeshes.empty() ? _triangles : _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetSubMeshes(std::vector<std::vector<int>> subMeshes) {
    _triangles.clear();
    _subMeshes = std::move(subMeshes);
    Changed();
}

Bounds Mesh::bounds() const {
    if (_vertices.empty()) {
        return Bounds();
    }
    Bounds box(_vertices.front(), Vector3(0.0f));
    for (const Vector3& vertex : _vertices) {
        box.Encapsulate(vertex);
    }
    return box;
}

void Mesh::DescribeFields(FieldTable<Mesh>& table) {
    table.Field("_vertices", &Mesh::_vertices)
        .Field("_normals", &Mesh::_normals)
        .Field("_uv", &Mesh::_uv)
        .Field("_colors", &Mesh::_colors)
        .Field("_tangents", &Mesh::_tangents)
        .Field("_triangles", &Mesh::_triangles)
        .Field("_subMeshes", &Mesh::_subMeshes);
}

} // namespace Engine
