#pragma once

#include "platform/engine/core/Object.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class AssetStore;

// Base of the authored data objects that are not part of a scene: settings assets, data configs,
// meshes and templates. Loaded from files through Assets or Resources, which own them; hold them
// through AssetRef<T>, which keeps a loaded asset loaded (a Ref<T> only watches one). A derived class
// declares its name and authored fields in `static void Describe(ClassInfo<Derived, Base>&)` (see
// ClassInfo.h) and is registered with Engine::Register<Derived>().
class Asset : public Object {
public:
    Asset() = default;
    ~Asset() override;

    // The file name without folder and extension ("JoystickSettings").
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The path it was loaded from, relative to the assets root and without extension; empty for an
    // asset made in code.
    const std::string& assetPath() const { return _assetPath; }

    // Parts: assets that another asset makes and owns (the sprite over a whole image, the meshes and
    // materials of a model). Loading a file as a class its asset is not gives the asset's part of that
    // class, when it has one; "<path>#<name>" names a part by name. A hold on a part holds its owner.
    virtual Asset* PartOfType(std::type_index type);
    virtual Asset* FindPart(std::string_view name);
    // The asset this one is a part of, or null.
    Asset* owner() const { return _owner; }
    // Makes this a part of owner, named by the owner's path and, when given, "#" and partName.
    void MakePartOf(Asset& owner, std::string_view partName = {});

private:
    friend class Assets;
    friend class AssetStore;

    std::string _name;
    std::string _assetPath;
    // The store's part: the store it is loaded into and its file there (none for an asset made in
    // code), the number of AssetRef holds on it, and whether the store keeps it for itself (from
    // loading to UnloadAll).
    AssetStore* _store = nullptr;
    std::string _file;
    int _holds = 0;
    bool _kept = false;
    Asset* _owner = nullptr;
};

} // namespace Engine
