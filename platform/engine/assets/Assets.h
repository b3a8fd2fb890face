#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/log/Log.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

// The authored data on disk: assets in files below one root folder (the game's authored data folder),
// named by their path below it. Each kind of file has its loader, one per extension; ".json" (data
// assets and templates) is built in, and a path without an extension, or with one that no loader
// takes, names its ".json" file ("Levels/Level1", "Resources/Settings/GameCoreSettings"). Each file is
// loaded once into the current engine world's store (a service of the world; loading without a world
// throws std::logic_error) and kept until the root changes, UnloadAll or the world ends, and after
// that while AssetRef handles hold it; references inside files name other files the same way. The
// root folder and the loaders are settings for the whole process.
//
// A second root holds the content the build makes (models, images, sounds): a path that begins with
// "Content/" names the file below the content folder ("Content/UI/Icons.png"), whatever folder the
// path is read against.
class Assets {
public:
    static const std::filesystem::path& root();
    // Unloads everything loaded so far; an empty root is the default again ("GameCore" below here).
    static void SetRoot(std::filesystem::path root);

    // The first folder of the asset paths that name generated content.
    static constexpr std::string_view ContentPrefix = "Content/";
    // The content folder; empty until it is set, and then a "Content/..." path is an error naming it.
    static const std::filesystem::path& contentRoot();
    // Unloads everything loaded so far; an empty folder unsets it.
    static void SetContentRoot(std::filesystem::path folder);

    // The asset at the path if it is a T (or derives from T), or its part of class T, else null.
    // "<path>#<name>" gives the named part of the asset at path. A missing file gives null quietly; a
    // malformed file, a missing part or an asset of another class is logged.
    template <typename T>
    static AssetRef<T> Load(std::string_view path) {
        return AssetRef<T>(Cast<T>(LoadFrom(root(), path, typeid(T)).get(), path));
    }

    // The same below another folder (the resources folder uses this).
    static AssetRef<Asset> LoadFrom(const std::filesystem::path& folder, std::string_view path,
                                    std::type_index expected);

    // Gives up the store's own hold on every loaded asset: those that no AssetRef outside the store's
    // assets holds are destroyed (Ref<T> to them read as null), assets that only refer to each other
    // included; the others stay loaded, and loading their path gives them, until their last holder
    // lets go.
    static void UnloadAll();
    // Gives up the store's own hold on one loaded asset: it is destroyed at once unless AssetRef
    // handles outside the store's assets hold it, and then when the last of them lets go. Loading its
    // path afterwards loads the file again. An asset made in code is left alone.
    static void Unload(Asset& asset);

    // Loads the files of one extension (".png") from now on; throws std::logic_error when the extension
    // already has a loader or does not start with a dot.
    static void RegisterLoader(std::string extension, std::unique_ptr<AssetLoader> loader);
    static bool HasLoader(std::string_view extension);
    // Makes the asset of one path in code ("Builtin/Box") instead of from a file: each world makes it
    // on the first load of the path and keeps it like a loaded file. Registering a path again
    // replaces its maker for assets not made yet.
    static void RegisterBuiltin(std::string path, std::function<std::unique_ptr<Asset>()> make);
    // The file an asset path names below the assets root (or below the content folder), or nothing for
    // a path that is empty, absolute or climbs out of it.
    static std::optional<std::filesystem::path> FileOf(std::string_view path);

    template <typename T>
    static T* Cast(Asset* asset, std::string_view path) {
        if (asset == nullptr) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(asset);
        if (typed == nullptr) {
            typed = dynamic_cast<T*>(asset->PartOfType(typeid(T)));
        }
        if (typed == nullptr) {
            LogWrongType(path, *asset, typeid(T));
        }
        return typed;
    }

private:
    friend class AssetHold;
    static void Hold(Asset& asset);
    static void Unhold(Asset& asset);
    // Destroys the assets the store no longer keeps that nothing outside the store's assets holds.
    static void CollectUnheld(AssetStore& store);
    static void LogWrongType(std::string_view path, const Asset& asset, std::type_index expected);
};

} // namespace Engine
