/*
 * Implements what renderers share: world bounds, material slots and per-slot override blocks. The
 * bounds combine two virtual calls, localBounds and boundsFrame, so a subclass changes the box or
 * its placement without touching the calculation. Override blocks sit in a list indexed like the
 * materials but sized separately, so replacing the materials leaves the blocks in place.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/log/Log.h"

namespace Engine {

Renderer::Renderer() = default;

Renderer::~Renderer() {
    _slots.Clear();
}

// Transforms all eight corners, since under rotation the images of min and max alone may not span
// the box.
Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4x4 toWorld = boundsFrame().localToWorldMatrix();
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    Bounds world(MultiplyPoint(toWorld, min), Vector3(0.0f));
    // Each bit of corner picks max over min for one axis: 5 (binary 101) is max.x, min.y, max.z.
    // Corner 0 is the min point that seeded the box.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(MultiplyPoint(toWorld, point));
    }
    return world;
}

const Transform& Renderer::boundsFrame() const {
    return *transform();
}

void Renderer::SetSharedMaterials(std::vector<AssetRef<Material>> materials) {
    _slots.SetAll(std::move(materials));
}

Material* Renderer::sharedMaterial() const {
    return _slots.materials.empty() ? nullptr : _slots.materials.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    _slots.Set(0, material);
}

// The result is parallel to the slots, with one entry for each.
std::vector<Material*> Renderer::materials() {
    std::vector<Material*> copies;
    copies.reserve(_slots.materials.size());
    for (std::size_t slot = 0; slot < _slots.materials.size(); ++slot) {
        copies.push_back(_slots.OwnCopy(slot));
    }
    return copies;
}

Material* Renderer::material() {
    return _slots.materials.empty() ? nullptr : _slots.OwnCopy(0);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    // Slot 0 is accepted even without materials, so a block can be set before the first material
    // is.
    if (materialIndex < 0 || materialIndex >= std::max<int>(materialCount(), 1)) {
        Log::Error(Log::Format("Renderer of {0} has no material slot {1} for an override block",
                               sceneObject()->name(), materialIndex));
        return;
    }
    const auto slot = static_cast<std::size_t>(materialIndex);
    // The list grows only as far as the highest slot used, so it may be shorter than the
    // materials.
    if (_blocks.size() <= slot) {
        _blocks.resize(slot + 1);
    }
    if (block.isEmpty()) {
        // Empties the entry but keeps its place, so the indices of later slots do not shift.
        _blocks[slot].reset();
    } else {
        _blocks[slot] = block;
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    const MaterialPropertyBlock* own = propertyBlock(materialIndex);
    if (own != nullptr) {
        block = *own;
    } else {
        block.Clear();
    }
}

bool Renderer::HasPropertyBlock(int materialIndex) const {
    return propertyBlock(materialIndex) != nullptr;
}

// An index outside the list means no overrides and logs nothing, unlike SetPropertyBlock. The
// pointer refers into _blocks, so do not hold it across a SetPropertyBlock call, which may resize
// the list or reset the entry.
const MaterialPropertyBlock* Renderer::propertyBlock(int materialIndex) const {
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= _blocks.size()) {
        return nullptr;
    }
    const auto& block = _blocks[static_cast<std::size_t>(materialIndex)];
    return block ? &*block : nullptr;
}

void Renderer::Describe(Engine::ClassInfo<Renderer, Component>& c) {
    c.Name("Renderer")
        .Field("_localBounds", &Renderer::_localBounds)
        .Field("_materials", &Renderer::_slots)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

void ParticleSystemRenderer::Describe(Engine::ClassInfo<ParticleSystemRenderer, Renderer>& c) {
    c.Name("ParticleSystemRenderer")
        .Field("_sprite", &ParticleSystemRenderer::_sprite)
        .Field("_renderMode", &ParticleSystemRenderer::_renderMode)
        .Field("_lengthScale", &ParticleSystemRenderer::_lengthScale)
        .Field("_velocityScale", &ParticleSystemRenderer::_velocityScale);
}

// Looks up the filter on each call, so a changed mesh shows in the bounds at once.
Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter != nullptr && filter->sharedMesh() != nullptr) {
        return filter->sharedMesh()->bounds();
    }
    return Renderer::localBounds();
}

} // namespace Engine
