#include "platform/engine/render/Mesh.h"

namespace Engine {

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
    table.Field("_vertices", &Mesh::_vertices).Field("_triangles", &Mesh::_triangles);
}

} // namespace Engine
