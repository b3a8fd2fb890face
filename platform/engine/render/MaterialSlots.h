#pragma once

#include <memory>
#include <vector>

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/render/Material.h"

namespace Engine {

// A renderer's materials, one per slot, with the copies of them it owns. Authored as the list of the
// slots' materials. Read into a renderer (a file, or a copy of a live renderer being made), a slot
// naming another renderer's copy gets a copy of that copy for this renderer instead of sharing it:
// the two then change apart, and this one keeps its materials when the other goes.
class MaterialSlots {
public:
    // What each slot is drawn with: the copy once made, else the shared material; may be null.
    std::vector<AssetRef<Material>> materials;

    // The slot's copy, made from what the slot shows on first use (a null slot stays null).
    Material* OwnCopy(std::size_t slot);
    // Whether the material is one of the copies owned here.
    bool Owns(const Material* material) const;
    // Sets the slot's material, dropping its copy.
    void Set(std::size_t slot, Material* material);
    void SetAll(std::vector<AssetRef<Material>> shared);
    // Replaces each slot that names a copy owned elsewhere by a copy of its own.
    void CopyForeignCopies();
    void Clear();

private:
    // By slot; null where the slot is shared. Shared only while a value is read into a renderer.
    std::vector<std::shared_ptr<Material>> _copies;
};

template <>
struct FieldCodec<MaterialSlots> {
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, MaterialSlots& value, ReadContext& context);
    static Json Write(const MaterialSlots& value, WriteContext& context);
};

} // namespace Engine
