#include "platform/engine/assets/Assets.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct AssetStore {
    std::optional<fs::path> root;
    std::map<fs::path, std::unique_ptr<Asset>> loaded;
};

AssetStore& Store() {
    static AssetStore store;
    return store;
}

// The file of an asset path below folder, or nothing (logged) for a path that is empty, absolute or
// climbs out of the folder.
std::optional<fs::path> FileFor(const fs::path& folder, std::string_view path) {
    const fs::path relative(path);
    bool valid = !relative.empty() && !relative.is_absolute() && !relative.has_root_name();
    for (const fs::path& part : relative) {
        valid = valid && part != "..";
    }
    if (!valid) {
        Log::Error(Log::Format("Asset path \"{0}\" must be a path below the assets folder", path));
        return std::nullopt;
    }
    fs::path file = fs::absolute(folder / relative).lexically_normal();
    file += ".json";
    return file;
}

std::string AssetPathOf(const fs::path& file) {
    fs::path relative = file.lexically_relative(fs::absolute(Assets::root()).lexically_normal());
    if (relative.empty() || *relative.begin() == "..") {
        relative = file;
    }
    relative.replace_extension();
    return relative.generic_string();
}

std::unique_ptr<Asset> MakeAsset(const Json& document, const fs::path& file, std::type_index expected,
                                 const AssetRegistry::Entry*& entry) {
    const std::string fileName = file.string();
    if (const Json* type = document.Find("type")) {
        if (!type->isString()) {
            Log::Error(Log::Format("{0}: \"type\" must be the name of an asset class", fileName));
            return nullptr;
        }
        entry = AssetRegistry::Find(type->get<std::string>());
        if (entry == nullptr) {
            Log::Error(Log::Format("{0}: unknown asset class {1}", fileName, DescribeJson(*type)));
            return nullptr;
        }
    } else {
        entry = AssetRegistry::Find(expected);
        if (entry == nullptr) {
            Log::Error(Log::Format("{0}: no \"type\" given and {1} is not a registered asset class", fileName,
                                   DescribeType(expected)));
            return nullptr;
        }
    }
    for (const auto& [name, value] : document.members()) {
        if (name != "type" && name != "fields") {
            Log::Error(Log::Format("{0}: unknown asset property \"{1}\"", fileName, name));
        }
    }
    return entry->create();
}

} // namespace

const fs::path& Assets::root() {
    AssetStore& store = Store();
    if (!store.root) {
        store.root = fs::current_path() / "GameCore";
    }
    return *store.root;
}

void Assets::SetRoot(fs::path root) {
    UnloadAll();
    Store().root = std::move(root);
}

Asset* Assets::LoadFrom(const fs::path& folder, std::string_view path, std::type_index expected) {
    const std::optional<fs::path> file = FileFor(folder, path);
    if (!file) {
        return nullptr;
    }
    AssetStore& store = Store();
    if (const auto found = store.loaded.find(*file); found != store.loaded.end()) {
        return found->second.get();
    }
    const std::optional<std::string> content = ReadWholeFile(*file);
    if (!content) {
        return nullptr;
    }
    const std::string fileName = file->string();
    std::string problem;
    const std::optional<Json> parsed = Json::TryParse(*content, &problem);
    if (!parsed) {
        Log::Error(Log::Format("{0}: {1}", fileName, problem));
        return nullptr;
    }
    const Json& document = *parsed;
    if (!document.isObject()) {
        Log::Error(Log::Format("{0}: expected a JSON object at the top", fileName));
        return nullptr;
    }

    std::unique_ptr<Asset> asset;
    const AssetRegistry::Entry* entry = nullptr;
    if (const Json* object = document.Find("object")) {
        if (!object->isObject() || document.size() != 1) {
            Log::Error(Log::Format("{0}: a template file must be {\"object\": {...}} alone", fileName));
            return nullptr;
        }
        asset = std::make_unique<Template>(*object, fileName);
    } else {
        asset = MakeAsset(document, *file, expected, entry);
        if (asset == nullptr) {
            return nullptr;
        }
    }
    asset->_name = file->stem().string();
    asset->_assetPath = AssetPathOf(*file);
    Asset* raw = asset.get();
    // Kept before its fields are read, so assets that refer to each other load once.
    store.loaded.emplace(*file, std::move(asset));

    if (entry != nullptr) {
        if (const Json* fields = document.Find("fields")) {
            ReadContext context(fileName);
            if (fields->isObject()) {
                entry->readFields(*fields, *raw, context);
            } else {
                context.Error("\"fields\" must be an object of fields, found " + DescribeJson(*fields));
            }
        }
    }
    return raw;
}

void Assets::UnloadAll() {
    // Moved out first: destroying an asset must not meet a half-cleared store.
    auto loaded = std::move(Store().loaded);
    Store().loaded.clear();
    loaded.clear();
}

void Assets::LogWrongType(std::string_view path, const Asset& asset, std::type_index expected) {
    Log::Error(Log::Format("Asset \"{0}\" is a {1}, not a {2}", path, DescribeType(typeid(asset)),
                           DescribeType(expected)));
}

} // namespace Engine
