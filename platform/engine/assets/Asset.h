#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace Engine {

class AssetStore;

// Base of the authored data objects that are not part of a scene: settings assets, data configs,
// meshes and templates. Loaded from files through Assets or Resources, which own them; hold them
// through AssetRef<T>, which keeps a loaded asset loaded (a Ref<T> only watches one). A derived class
// declares its authored fields in `static void DescribeFields(FieldTable<Derived>&)` and is registered by
// name with AssetRegistry::Register<Derived>("Name").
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
};

} // namespace Engine
