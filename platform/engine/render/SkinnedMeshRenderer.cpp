/*
 * Supplies the bone list, box and placement for a skinned mesh. Renderer::bounds picks up both
 * overrides, so the world box follows the root bone when there is one.
 */
#include "platform/engine/render/SkinnedMeshRenderer.h"

namespace Engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> all;
    all.reserve(_bones.size());
    for (const Ref<Transform>& bone : _bones) {
        // Null bones are kept, so positions still match _bones.
        all.push_back(bone.get());
    }
    return all;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    _bones.assign(bones.begin(), bones.end());
}

Bounds SkinnedMeshRenderer::localBounds() const {
    const Bounds authored = Renderer::localBounds();
    // Only a size of zero on all axes counts as not authored; a flat box such as 1 x 0 x 1 is
    // still used.
    if (authored.size() != Vector3(0.0f) || _mesh == nullptr) {
        return authored;
    }
    return _mesh->bounds();
}

const Transform& SkinnedMeshRenderer::boundsFrame() const {
    const Transform* root = _rootBone.get();
    return root != nullptr ? *root : Renderer::boundsFrame();
}

void SkinnedMeshRenderer::Describe(Engine::ClassInfo<SkinnedMeshRenderer, Renderer>& c) {
    c.Name("SkinnedMeshRenderer");
    c.Field("_mesh", &SkinnedMeshRenderer::_mesh)
        .Field("_bones", &SkinnedMeshRenderer::_bones)
        .Field("_rootBone", &SkinnedMeshRenderer::_rootBone);
}

} // namespace Engine
