#include "platform/engine/assets/Assets.h"

#include "platform/engine/assets/JsonAssetLoader.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/World.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view dataExtension = ".json";

// The assets a world has loaded: a service of the world, so they end with it.
struct AssetStore {
    AssetStore() = default;
    ~AssetStore() {
        // Moved out first: destroying an asset must not meet a half-cleared store.
        auto ending = std::move(loaded);
        ending.clear();
    }
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    std::map<fs::path, std::unique_ptr<Asset>> loaded;
};

// The folder is the process's setting; the loaded assets belong to the current world.
std::optional<fs::path>& RootSetting() {
    static std::optional<fs::path> root;
    return root;
}

// The loaders by extension; the data files' loader is always there.
std::map<std::string, std::unique_ptr<AssetLoader>, std::less<>>& Loaders() {
    static std::map<std::string, std::unique_ptr<AssetLoader>, std::less<>> loaders = [] {
        std::map<std::string, std::unique_ptr<AssetLoader>, std::less<>> builtIn;
        builtIn.emplace(std::string(dataExtension), std::make_unique<JsonAssetLoader>());
        return builtIn;
    }();
    return loaders;
}

AssetLoader* LoaderFor(const fs::path& file) {
    auto& loaders = Loaders();
    const auto found = loaders.find(file.extension().string());
    return found != loaders.end() ? found->second.get() : nullptr;
}

bool IsBelowFolder(const fs::path& relative) {
    bool valid = !relative.empty() && !relative.is_absolute() && !relative.has_root_name();
    for (const fs::path& part : relative) {
        valid = valid && part != "..";
    }
    return valid;
}

// The file of an asset path below folder: the path itself when its extension has a loader, else its
// data file; nothing for a path that is empty, absolute or climbs out of the folder.
std::optional<fs::path> ResolveBelow(const fs::path& folder, std::string_view path) {
    const fs::path relative(path);
    if (!IsBelowFolder(relative)) {
        return std::nullopt;
    }
    fs::path file = fs::absolute(folder / relative).lexically_normal();
    if (!relative.has_extension() || LoaderFor(relative) == nullptr) {
        file += dataExtension;
    }
    return file;
}

// The path that names the file: below the assets root, without the extension for data files.
std::string AssetPathOf(const fs::path& file) {
    fs::path relative = file.lexically_relative(fs::absolute(Assets::root()).lexically_normal());
    if (relative.empty() || *relative.begin() == "..") {
        relative = file;
    }
    if (relative.extension() == dataExtension) {
        relative.replace_extension();
    }
    return relative.generic_string();
}

} // namespace

const fs::path& Assets::root() {
    std::optional<fs::path>& root = RootSetting();
    if (!root) {
        root = fs::current_path() / "GameCore";
    }
    return *root;
}

void Assets::SetRoot(fs::path root) {
    UnloadAll();
    RootSetting() = std::move(root);
}

std::optional<fs::path> Assets::FileOf(std::string_view path) {
    return ResolveBelow(root(), path);
}

void Assets::RegisterLoader(std::string extension, std::unique_ptr<AssetLoader> loader) {
    if (extension.size() < 2 || extension.front() != '.' || loader == nullptr) {
        throw std::logic_error("An asset loader needs an extension such as \".png\", not \"" + extension +
                               "\"");
    }
    auto& loaders = Loaders();
    if (loaders.contains(extension)) {
        throw std::logic_error("Files of extension " + extension + " already have a loader");
    }
    loaders.emplace(std::move(extension), std::move(loader));
}

bool Assets::HasLoader(std::string_view extension) {
    return Loaders().contains(extension);
}

Asset* Assets::LoadFrom(const fs::path& folder, std::string_view path, std::type_index expected) {
    const std::optional<fs::path> file = ResolveBelow(folder, path);
    if (!file) {
        Log::Error(Log::Format("Asset path \"{0}\" must be a path below the assets folder", path));
        return nullptr;
    }
    AssetStore& store = World::current().Service<AssetStore>();
    if (const auto found = store.loaded.find(*file); found != store.loaded.end()) {
        return found->second.get();
    }
    AssetLoader* loader = LoaderFor(*file);
    if (loader == nullptr) {
        return nullptr;
    }
    const fs::path key = *file;
    return loader->Load(AssetFile{key, expected}, [&store, &key](std::unique_ptr<Asset> asset) {
        asset->_name = key.stem().string();
        asset->_assetPath = AssetPathOf(key);
        Asset* kept = asset.get();
        store.loaded.insert_or_assign(key, std::move(asset));
        return kept;
    });
}

void Assets::UnloadAll() {
    World* world = World::currentOrNull();
    AssetStore* store = world != nullptr ? world->FindService<AssetStore>() : nullptr;
    if (store == nullptr) {
        return;
    }
    // Moved out first: destroying an asset must not meet a half-cleared store.
    auto loaded = std::move(store->loaded);
    store->loaded.clear();
    loaded.clear();
}

void Assets::LogWrongType(std::string_view path, const Asset& asset, std::type_index expected) {
    Log::Error(Log::Format("Asset \"{0}\" is a {1}, not a {2}", path, DescribeType(typeid(asset)),
                           DescribeType(expected)));
}

} // namespace Engine
