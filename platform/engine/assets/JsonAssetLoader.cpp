/*
 * Turns a JSON file into an asset. Load reads and parses the text, then either wraps an "object"
 * document in a Template or lets MakeAsset choose a registered class and create an empty asset,
 * whose "fields" are then read through the same registry entry. Problems up to the creation of the
 * asset give nullptr; problems in the fields are logged and the asset is still returned.
 */
#include "platform/engine/assets/JsonAssetLoader.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/log/Log.h"

#include <optional>
#include <string>

namespace Engine {

namespace {

// Creates the asset without reading its fields. An explicit "type" decides the class, and expected
// is consulted only when there is none. Whenever an asset is returned, entry is set as well, as
// Load needs it to read the fields.
std::unique_ptr<Asset> MakeAsset(const Json& document, const std::string& fileName, std::type_index expected,
                                 const AssetRegistry::Entry*& entry) {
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
    // An unknown property, such as a misspelt "fields", is logged but doesn't stop the load.
    for (const auto& [name, value] : document.members()) {
        if (name != "type" && name != "fields") {
            Log::Error(Log::Format("{0}: unknown asset property \"{1}\"", fileName, name));
        }
    }
    return entry->create();
}

} // namespace

Asset* JsonAssetLoader::Load(const AssetFile& file, const Keep& keep) {
    const std::optional<std::string> content = ReadWholeFile(file.file);
    if (!content) {
        return nullptr;
    }
    const std::string fileName = file.file.string();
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

    if (const Json* object = document.Find("object")) {
        // Size 1 means that "object" is the only member, so a file that also has "type" or
        // "fields" is refused.
        if (!object->isObject() || document.size() != 1) {
            Log::Error(Log::Format("{0}: a template file must be {\"object\": {...}} alone", fileName));
            return nullptr;
        }
        return keep(std::make_unique<Template>(*object, fileName));
    }
    const AssetRegistry::Entry* entry = nullptr;
    std::unique_ptr<Asset> made = MakeAsset(document, fileName, file.expected, entry);
    if (made == nullptr) {
        return nullptr;
    }
    // The asset is handed over before its fields are read, so made is empty from here on and the
    // fields go into the object that keep returned.
    Asset* asset = keep(std::move(made));
    if (const Json* fields = document.Find("fields")) {
        ReadContext context(fileName);
        if (fields->isObject()) {
            entry->readFields(*fields, *asset, context);
        } else {
            context.Error("\"fields\" must be an object of fields, found " + DescribeJson(*fields));
        }
    }
    return asset;
}

} // namespace Engine
