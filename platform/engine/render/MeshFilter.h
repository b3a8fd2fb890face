#pragma once

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Mesh.h"

namespace Engine {

// Holds the mesh an object shows (a shared mesh asset, or one set from code).
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return _mesh.get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = Ref<Mesh>(mesh); }

    static void DescribeFields(FieldTable<MeshFilter>& table) { table.Field("_mesh", &MeshFilter::_mesh); }

private:
    Ref<Mesh> _mesh;
};

} // namespace Engine
