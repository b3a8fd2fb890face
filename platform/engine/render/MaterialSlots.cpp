/*
 * Keeps two lists in step by slot: the material each slot shows and, where one was made, the
 * private copy behind it. OwnCopy makes a copy and points the slot at it; Set and SetAll release
 * it once the slot shows something else. Reading replaces the slots first and then works out which
 * copies belong here.
 */
#include "platform/engine/render/MaterialSlots.h"

#include <algorithm>

namespace Engine {

// The slot must be below materials.size(). A second call finds the slot already showing its copy
// and returns that same one.
Material* MaterialSlots::OwnCopy(std::size_t slot) {
    // The materials list is public and may have grown since the copies were last sized.
    if (_copies.size() < materials.size()) {
        _copies.resize(materials.size());
    }
    Material* current = materials[slot].get();
    if (current == nullptr || current == _copies[slot].get()) {
        return current;
    }
    _copies[slot] = Material::CopyOf(*current);
    materials[slot] = AssetRef<Material>(_copies[slot].get());
    return _copies[slot].get();
}

bool MaterialSlots::Owns(const Material* material) const {
    return material != nullptr && std::any_of(_copies.begin(), _copies.end(), [material](const auto& copy) {
               return copy.get() == material;
           });
}

void MaterialSlots::Set(std::size_t slot, Material* material) {
    if (materials.size() <= slot) {
        materials.resize(slot + 1);
    }
    materials[slot] = AssetRef<Material>(material);
    // Setting a slot to the copy it already owns keeps that copy alive.
    if (slot < _copies.size() && _copies[slot].get() != material) {
        _copies[slot].reset();
    }
}

void MaterialSlots::SetAll(std::vector<AssetRef<Material>> shared) {
    materials = std::move(shared);
    _copies.clear();
}

void MaterialSlots::CopyForeignCopies() {
    std::vector<std::shared_ptr<Material>> kept(materials.size());
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        Material* material = materials[slot].get();
        if (material == nullptr || !material->isCopy()) {
            continue;
        }
        const auto own = std::find_if(_copies.begin(), _copies.end(),
                                      [material](const auto& copy) { return copy.get() == material; });
        if (own != _copies.end()) {
            kept[slot] = *own;
        } else {
            // Two slots naming the same foreign copy get a separate copy each.
            kept[slot] = Material::CopyOf(*material);
            materials[slot] = AssetRef<Material>(kept[slot].get());
        }
    }
    // Replaced only after the loop, which still searches the old list; copies that no slot shows
    // any more are released here.
    _copies = std::move(kept);
}

void MaterialSlots::Clear() {
    // The slots let go of the copies before they are freed.
    materials.clear();
    _copies.clear();
}

bool FieldCodec<MaterialSlots>::Read(const Json& json, MaterialSlots& value, ReadContext& context) {
    std::vector<AssetRef<Material>> read;
    if (!FieldCodec<std::vector<AssetRef<Material>>>::Read(json, read, context)) {
        return false;
    }
    value.materials = std::move(read);
    value.CopyForeignCopies();
    return true;
}

Json FieldCodec<MaterialSlots>::Write(const MaterialSlots& value, WriteContext& context) {
    return FieldCodec<std::vector<AssetRef<Material>>>::Write(value.materials, context);
}

} // namespace Engine
