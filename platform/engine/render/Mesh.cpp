/*
 * Keeps a mesh's indices in one of two forms, a flat triangle list or a list of sub-meshes, and
 * answers questions about the geometry. The sub-mesh list decides: while it has entries the flat
 * one is ignored, so setting either form empties the other. The setters take data unchecked;
 * Validate compares the sizes and indices afterwards.
 */
#include "platform/engine/render/Mesh.h"

#include "platform/log/Log.h"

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

// The reference points into the mesh, so setting the triangles or sub-meshes again makes it stale.
// In the flat form only index 0 is accepted.
const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range("Mesh sub-mesh index out of range.");
    }
    return _subMeshes.empty() ? _triangles : _subMeshes[static_cast<std::size_t>(subMesh)];
}

// An empty list leaves one sub-mesh without triangles, since the flat list is emptied too.
void Mesh::SetSubMeshes(std::vector<std::vector<int>> subMeshes) {
    _triangles.clear();
    _subMeshes = std::move(subMeshes);
    Changed();
}

Bounds Mesh::bounds() const {
    if (_vertices.empty()) {
        return Bounds();
    }
    // Starts at the first vertex so that the origin is not drawn in: vertices at x 2 and 4 give a
    // box from 2 to 4, not from 0.
    Bounds box(_vertices.front(), Vector3(0.0f));
    for (const Vector3& vertex : _vertices) {
        box.Encapsulate(vertex);
    }
    return box;
}

std::optional<std::string> Mesh::Validate() const {
    const std::size_t count = _vertices.size();
    const auto mismatch = [&](const char* what, std::size_t given) -> std::optional<std::string> {
        // Per-vertex data may be left out altogether, but 3 normals for 4 vertices are refused.
        if (given == 0 || given == count) {
            return std::nullopt;
        }
        return Log::Format("Mesh \"{0}\" has {1} {2} for its {3} vertices", name(), given, what, count);
    };
    for (auto problem : {mismatch("normals", _normals.size()), mismatch("texture coordinates", _uv.size()),
                         mismatch("colours", _colors.size()), mismatch("tangents", _tangents.size())}) {
        if (problem) {
            return problem;
        }
    }
    // Bounded by subMeshCount(), so GetTriangles does not throw here.
    for (int subMesh = 0; subMesh < subMeshCount(); ++subMesh) {
        const std::vector<int>& indices = GetTriangles(subMesh);
        if (indices.size() % 3 != 0) {
            return Log::Format("Mesh \"{0}\" sub-mesh {1} has {2} indices, not a multiple of three", name(),
                               subMesh, indices.size());
        }
        for (const int index : indices) {
            // The sign is tested before the cast, which would turn -1 into a huge number. With 4
            // vertices the last index accepted is 3.
            if (index < 0 || static_cast<std::size_t>(index) >= count) {
                return Log::Format("Mesh \"{0}\" sub-mesh {1} has the index {2}, outside its {3} vertices",
                                   name(), subMesh, index, count);
            }
        }
    }
    return std::nullopt;
}

void Mesh::Describe(Engine::ClassInfo<Mesh, Asset>& c) {
    c.Name("Mesh");
    c.Field("_vertices", &Mesh::_vertices)
        .Field("_normals", &Mesh::_normals)
        .Field("_uv", &Mesh::_uv)
        .Field("_colors", &Mesh::_colors)
        .Field("_tangents", &Mesh::_tangents)
        .Field("_triangles", &Mesh::_triangles)
        .Field("_subMeshes", &Mesh::_subMeshes);
}

} // namespace Engine
