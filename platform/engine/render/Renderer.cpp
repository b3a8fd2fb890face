#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"

namespace Engine {

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    Bounds world(MultiplyPoint(toWorld, min), Vector3(0.0f));
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(MultiplyPoint(toWorld, point));
    }
    return world;
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter != nullptr && filter->sharedMesh() != nullptr) {
        return filter->sharedMesh()->bounds();
    }
    return Renderer::localBounds();
}

} // namespace Engine
