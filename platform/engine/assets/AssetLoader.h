#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>

namespace Engine {

class Asset;

// A file an asset is loaded from, and the class the caller asked for (the asset may be of a class
// derived from it; a loader that cannot tell the class from the file makes this one).
struct AssetFile {
    std::filesystem::path file;
    std::type_index expected;
};

// Makes the assets of one kind of file. The store keeps one loader per file extension (".json" for
// data assets and templates; images, models and sounds come with the layers that use them) and calls
// it the first time a path is loaded.
class AssetLoader {
public:
    // Hands the new asset to the store, which owns it from then on and gives it to any load of the
    // same path: a loader keeps its asset before reading anything that may load other assets, so
    // assets that refer to each other load once. Gives the kept asset.
    using Keep = std::function<Asset*(std::unique_ptr<Asset>)>;

    virtual ~AssetLoader() = default;

    // The asset of the file, kept through keep, or nullptr when the file holds none: a missing file
    // quietly, anything else logged with the file's name.
    virtual Asset* Load(const AssetFile& file, const Keep& keep) = 0;
};

} // namespace Engine
