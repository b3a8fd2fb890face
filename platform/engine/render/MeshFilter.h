#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/render/Mesh.h"

namespace Engine {

// Holds the mesh an object shows (a shared mesh asset, kept loaded while it is shown, or one set from
// code).
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return _mesh.get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = AssetRef<Mesh>(mesh); }

    static void Describe(Engine::ClassInfo<MeshFilter, Component>& c) {
        c.Name("MeshFilter");
        c.Field("_mesh", &MeshFilter::_mesh);
    }

private:
    AssetRef<Mesh> _mesh;
};

} // namespace Engine
