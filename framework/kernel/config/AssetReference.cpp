/*
 * Converts an AssetReference to and from JSON, checking that the file exists but not loading it.
 * Read assigns the value only on success, so after an error the caller's reference is unchanged.
 */
#include "framework/kernel/config/AssetReference.h"

#include "platform/engine/assets/Assets.h"

#include <filesystem>
#include <optional>

namespace Engine {

using OrvelCore::Game::Configs::AssetReference;

namespace {

bool IsFileBelowAssetsRoot(const std::string& path) {
    const std::optional<std::filesystem::path> file = Assets::FileOf(path);
    std::error_code error;
    // The error_code overload reports a file system failure as false instead of throwing.
    return file && std::filesystem::is_regular_file(*file, error);
}

} // namespace

bool FieldCodec<AssetReference>::Read(const Json& json, AssetReference& value, ReadContext& context) {
    if (json.isNull()) {
        value = AssetReference();
        return true;
    }
    if (!json.isString()) {
        context.Error("expected an asset path or null, found " + json.Dump());
        return false;
    }
    const std::string path = json.get<std::string>();
    // An empty string skips the file check and gives an empty reference, which Write turns into
    // null.
    if (!path.empty() && !IsFileBelowAssetsRoot(path)) {
        context.Error("no asset at " + json.Dump());
        return false;
    }
    value = AssetReference(path);
    return true;
}

Json FieldCodec<AssetReference>::Write(const AssetReference& value, WriteContext&) {
    return value.empty() ? Json(nullptr) : Json(value.path());
}

} // namespace Engine
