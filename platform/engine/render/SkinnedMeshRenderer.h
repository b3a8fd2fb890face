#pragma once

#include <vector>

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace Engine {

// Shows a mesh bound to a skeleton: its bones (transforms, one per bind slot of the mesh) and the root
// bone its box is placed by. Nothing plays clips on the bones, so the mesh is drawn in its bind pose at
// the root bone (at this object without one). Its local box is the authored one, in the root bone's
// frame; without one, the mesh's.
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* sharedMesh() const { return _mesh.get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = AssetRef<Mesh>(mesh); }
    // The bones; entries may be null once their objects are destroyed.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    Transform* rootBone() const { return _rootBone.get(); }
    void SetRootBone(Transform* bone) { _rootBone = Ref<Transform>(bone); }

    Bounds localBounds() const override;
    // The transform that places the mesh and its box: the root bone, else this object's.
    const Transform& boundsFrame() const override;

    static void Describe(Engine::ClassInfo<SkinnedMeshRenderer, Renderer>& c);

private:
    AssetRef<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
};

} // namespace Engine
