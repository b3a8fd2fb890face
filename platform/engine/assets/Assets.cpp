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

// The folder is the process's setting; the loaded assets belong to the current world.
std::optional<fs::path>& RootSetting() {
    static std::optional<fs::path> root;
    return root;
}

fs::path& ContentRootSetting() {
    static fs::path folder;
    return folder;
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

// The makers of the assets made in code, by path.
std::map<std::string, std::function<std::unique_ptr<Asset>()>, std::less<>>& Builtins() {
    static std::map<std::string, std::function<std::unique_ptr<Asset>()>, std::less<>> builtins;
    return builtins;
}

constexpr std::string_view builtinKey = "builtin:";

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

bool IsContentPath(std::string_view path) {
    return path.starts_with(Assets::ContentPrefix);
}

// The file of an asset path read against folder: a content path below the content folder.
std::optional<fs::path> FileFor(const fs::path& folder, std::string_view path) {
    if (IsContentPath(path)) {
        return ResolveBelow(Assets::contentRoot(), path.substr(Assets::ContentPrefix.size()));
    }
    return ResolveBelow(folder, path);
}

// The path that names the file: below the assets root (or "Content/" and the path below the content
// folder), without the extension for data files.
std::string AssetPathOf(const fs::path& file) {
    fs::path relative = file.lexically_relative(fs::absolute(Assets::root()).lexically_normal());
    if ((relative.empty() || *relative.begin() == "..") && !Assets::contentRoot().empty()) {
        const fs::path content =
            file.lexically_relative(fs::absolute(Assets::contentRoot()).lexically_normal());
        if (!content.empty() && *content.begin() != "..") {
            relative = fs::path(std::string(Assets::ContentPrefix)) / content;
        }
    }
    if (relative.empty() || *relative.begin() == "..") {
        relative = file;
    }
    if (relative.extension() == dataExtension) {
        relative.replace_extension();
    }
    return relative.generic_string();
}

// The assets that the fields of an asset hold (as often as they hold each).
std::vector<Asset*> HeldAssetsOf(const Asset& asset) {
    const AssetRegistry::Entry* entry = AssetRegistry::FindFor(asset);
    if (entry == nullptr || !entry->holdsAssets()) {
        return {};
    }
    std::vector<Object*> references;
    WriteContext context = WriteContext::Collecting(&references);
    entry->writeFields(asset, context);
    std::vector<Asset*> held;
    for (Object* reference : references) {
        if (auto* target = dynamic_cast<Asset*>(reference)) {
            held.push_back(target->owner() != nullptr ? target->owner() : target);
        }
    }
    return held;
}

} // namespace

// The assets a world has loaded: a service of the world, so they end with it.
class AssetStore {
public:
    AssetStore() = default;
    ~AssetStore() {
        // Moved out first: destroying an asset must not meet a half-cleared store.
        auto ending = std::move(loaded);
        for (const auto& [file, asset] : ending) {
            asset->_store = nullptr;
        }
        ending.clear();
    }
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // By file; an asset is here from its loading until it is unloaded.
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
    bool collecting = false;
};

const fs::path& Assets::root() {
    std::optional<fs::path>& root = RootSetting();
    if (!root) {
        root = fs::current_path() / "GameCore";
    }
    return *root;
}

void Assets::SetRoot(fs::path root) {
    UnloadAll();
    if (root.empty()) {
        RootSetting().reset();
    } else {
        RootSetting() = std::move(root);
    }
}

const fs::path& Assets::contentRoot() {
    return ContentRootSetting();
}

void Assets::SetContentRoot(fs::path folder) {
    UnloadAll();
    ContentRootSetting() = std::move(folder);
}

std::optional<fs::path> Assets::FileOf(std::string_view path) {
    if (IsContentPath(path) && contentRoot().empty()) {
        return std::nullopt;
    }
    return FileFor(root(), path);
}

void Assets::RegisterBuiltin(std::string path, std::function<std::unique_ptr<Asset>()> make) {
    Builtins().insert_or_assign(std::move(path), std::move(make));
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

AssetRef<Asset> Assets::LoadFrom(const fs::path& folder, std::string_view path, std::type_index expected) {
    if (const std::size_t mark = path.find('#'); mark != std::string_view::npos) {
        const std::string_view partName = path.substr(mark + 1);
        const AssetRef<Asset> whole = LoadFrom(folder, path.substr(0, mark), typeid(Asset));
        if (whole == nullptr) {
            return nullptr;
        }
        Asset* part = whole->FindPart(partName);
        if (part == nullptr) {
            Log::Error(
                Log::Format("Asset \"{0}\" has no part named \"{1}\"", path.substr(0, mark), partName));
        }
        return AssetRef<Asset>(part);
    }
    if (const auto builtin = Builtins().find(path); builtin != Builtins().end()) {
        AssetStore& store = World::current().Service<AssetStore>();
        const std::string key = std::string(builtinKey) + builtin->first;
        if (const auto found = store.loaded.find(key); found != store.loaded.end()) {
            found->second->_kept = true;
            return AssetRef<Asset>(found->second.get());
        }
        std::unique_ptr<Asset> made = builtin->second();
        if (made == nullptr) {
            return nullptr;
        }
        const std::size_t slash = builtin->first.find_last_of('/');
        made->_name = slash == std::string::npos ? builtin->first : builtin->first.substr(slash + 1);
        made->_assetPath = builtin->first;
        made->_file = key;
        made->_store = &store;
        made->_kept = true;
        Asset* kept = made.get();
        store.loaded.insert_or_assign(key, std::move(made));
        return AssetRef<Asset>(kept);
    }
    if (IsContentPath(path) && contentRoot().empty()) {
        Log::Error(Log::Format("Asset \"{0}\" is generated content, but no content folder is set", path));
        return nullptr;
    }
    const std::optional<fs::path> file = FileFor(folder, path);
    if (!file) {
        Log::Error(Log::Format("Asset path \"{0}\" must be a path below the assets folder", path));
        return nullptr;
    }
    AssetStore& store = World::current().Service<AssetStore>();
    const fs::path key = *file;
    if (const auto found = store.loaded.find(key.string()); found != store.loaded.end()) {
        found->second->_kept = true;
        return AssetRef<Asset>(found->second.get());
    }
    AssetLoader* loader = LoaderFor(key);
    if (loader == nullptr) {
        return nullptr;
    }
    return AssetRef<Asset>(
        loader->Load(AssetFile{key, expected}, [&store, &key](std::unique_ptr<Asset> asset) {
            asset->_name = key.stem().string();
            asset->_assetPath = AssetPathOf(key);
            asset->_file = key.string();
            asset->_store = &store;
            asset->_kept = true;
            Asset* kept = asset.get();
            store.loaded.insert_or_assign(kept->_file, std::move(asset));
            return kept;
        }));
}

void Assets::UnloadAll() {
    World* world = World::currentOrNull();
    AssetStore* store = world != nullptr ? world->FindService<AssetStore>() : nullptr;
    if (store == nullptr) {
        return;
    }
    for (const auto& [file, asset] : store->loaded) {
        asset->_kept = false;
    }
    CollectUnheld(*store);
}

void Assets::Unload(Asset& asset) {
    AssetStore* store = asset._store;
    if (store == nullptr || !asset._kept) {
        return;
    }
    asset._kept = false;
    CollectUnheld(*store);
}

void Assets::CollectUnheld(AssetStore& store) {
    if (store.collecting) {
        return;
    }
    store.collecting = true;
    // The assets the store no longer keeps, and what their fields hold of each other: holds beyond
    // these come from outside (components, code, kept assets).
    std::map<const Asset*, std::vector<Asset*>> holdsOf;
    std::map<const Asset*, int> heldWithin;
    for (const auto& [file, asset] : store.loaded) {
        if (asset->_kept) {
            continue;
        }
        std::vector<Asset*>& holds = holdsOf[asset.get()] = HeldAssetsOf(*asset);
        for (const Asset* held : holds) {
            ++heldWithin[held];
        }
    }
    // Every one of them that an outside holder reaches, directly or through the others, stays.
    std::vector<const Asset*> reached;
    std::map<const Asset*, bool> stays;
    for (const auto& [asset, holds] : holdsOf) {
        if (asset->_holds > heldWithin[asset]) {
            stays[asset] = true;
            reached.push_back(asset);
        }
    }
    while (!reached.empty()) {
        const Asset* current = reached.back();
        reached.pop_back();
        for (const Asset* held : holdsOf[current]) {
            if (holdsOf.contains(held) && !stays[held]) {
                stays[held] = true;
                reached.push_back(held);
            }
        }
    }
    // Taken out of the store first: destroying one lets go of what it holds, which may unload others.
    std::vector<std::unique_ptr<Asset>> unloaded;
    for (auto it = store.loaded.begin(); it != store.loaded.end();) {
        if (it->second->_kept || stays[it->second.get()]) {
            ++it;
            continue;
        }
        it->second->_store = nullptr;
        unloaded.push_back(std::move(it->second));
        it = store.loaded.erase(it);
    }
    unloaded.clear();
    store.collecting = false;
}

void Assets::Hold(Asset& asset) {
    ++asset._holds;
    if (asset._owner != nullptr) {
        Hold(*asset._owner);
    }
}

void Assets::Unhold(Asset& asset) {
    --asset._holds;
    if (asset._owner != nullptr) {
        Unhold(*asset._owner);
        return;
    }
    AssetStore* store = asset._store;
    if (asset._kept || store == nullptr) {
        return;
    }
    if (asset._holds > 0) {
        // Perhaps only assets that hold each other are left holding it.
        for (const auto& [file, other] : store->loaded) {
            const AssetRegistry::Entry* entry = other->_kept ? nullptr : AssetRegistry::FindFor(*other);
            if (entry != nullptr && entry->holdsAssets()) {
                CollectUnheld(*store);
                break;
            }
        }
        return;
    }
    auto node = store->loaded.extract(asset._file);
    if (node.empty()) {
        return;
    }
    node.mapped()->_store = nullptr;
    // Destroyed once out of the store: what it holds may unload in turn.
    node = {};
}

void Assets::LogWrongType(std::string_view path, const Asset& asset, std::type_index expected) {
    Log::Error(Log::Format("Asset \"{0}\" is a {1}, not a {2}", path, DescribeType(typeid(asset)),
                           DescribeType(expected)));
}

} // namespace Engine
