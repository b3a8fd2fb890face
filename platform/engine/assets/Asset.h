#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace Engine {

// Base of the authored data objects that are not part of a scene: settings assets, data configs and
// templates. Loaded from files through Assets or Resources, which own them; hold them through
// Ref<T>, which reads as null once the asset is unloaded. A derived class declares its authored
// fields in `static void DescribeFields(FieldTable<Derived>&)` and is registered by name with
// AssetRegistry::Register<Derived>("Name").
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

    std::string _name;
    std::string _assetPath;
};

} // namespace Engine
