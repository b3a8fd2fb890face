#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"

#include <vector>

namespace Engine {

// Mesh data shared by the objects that show it: vertices in the mesh's own frame and the triangles'
// vertex indices (three per triangle). Drawing is the renderer layer's; here it is data. Authored as
// an asset file with the fields "_vertices" and "_triangles".
class Mesh : public Asset {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }
    const std::vector<int>& triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    // The box around the vertices (the empty box for none).
    Bounds bounds() const;

    static void DescribeFields(FieldTable<Mesh>& table);

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
};

} // namespace Engine
