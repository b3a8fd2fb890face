#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Mesh data shared by the objects that show it: vertices in the mesh's own frame with their optional
// per-vertex normals, first texture coordinates, colours and tangents, and the triangles' vertex
// indices (three per triangle), split into sub-meshes. Drawing is the renderer layer's; here it is
// data. Authored as an asset file with the fields "_vertices", "_normals", "_uv", "_colors",
// "_tangents" and either "_triangles" (one sub-mesh) or "_subMeshes" (a list of triangle lists, which
// wins when a file has both).
class Mesh : public Asset {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices) {
        _vertices = std::move(vertices);
        Changed();
    }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals) {
        _normals = std::move(normals);
        Changed();
    }
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUV(std::vector<Vector2> uv) {
        _uv = std::move(uv);
        Changed();
    }
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) {
        _colors = std::move(colors);
        Changed();
    }
    const std::vector<Vector4>& tangents() const { return _tangents; }
    void SetTangents(std::vector<Vector4> tangents) {
        _tangents = std::move(tangents);
        Changed();
    }

    // Every sub-mesh's triangles, one list after the other.
    std::vector<int> triangles() const;
    // Makes the mesh one sub-mesh with these triangles.
    void SetTriangles(std::vector<int> triangles);

    int subMeshCount() const { return _subMeshes.empty() ? 1 : static_cast<int>(_subMeshes.size()); }
    // The triangles of one sub-mesh; throws std::out_of_range for an index outside the sub-meshes.
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetSubMeshes(std::vector<std::vector<int>> subMeshes);

    // The box around the vertices (the empty box for none).
    Bounds bounds() const;

    // Why the mesh cannot be drawn, naming it: a sub-mesh whose index count is not a multiple of three
    // or that has an index outside the vertices, or per-vertex data (normals, texture coordinates,
    // colours, tangents) given for another number of vertices. Nothing when it can be.
    std::optional<std::string> Validate() const;

    // Counts the changes of the data (each setter); starts at 1. The renderer uploads the mesh again
    // when it moves.
    std::uint64_t revision() const { return _revision; }

    static void Describe(Engine::ClassInfo<Mesh, Asset>& c);

private:
    void Changed() { ++_revision; }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<Vector4> _tangents;
    std::vector<int> _triangles;
    // Empty while the mesh is one sub-mesh (then _triangles is it); otherwise it holds the triangles
    // and _triangles is not used.
    std::vector<std::vector<int>> _subMeshes;
    std::uint64_t _revision = 1;
};

} // namespace Engine
