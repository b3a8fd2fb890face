#pragma once

#include "platform/engine/assets/Assets.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

// The resources folder: the part of the authored data the code loads by path at run time
// ("Settings/GameCoreSettings", "VFX/Splash"). It is the "Resources" folder below the assets root
// unless set otherwise.
class Resources {
public:
    static std::filesystem::path root();
    // An empty path goes back to the folder below the assets root.
    static void SetRoot(std::filesystem::path root);

    // The asset at the path below the resources folder if it is a T, else null (a missing file
    // quietly).
    template <typename T>
    static AssetRef<T> Load(std::string_view path) {
        return AssetRef<T>(Assets::Cast<T>(Assets::LoadFrom(root(), path, typeid(T)).get(), path));
    }

    // Whether anything is at the file the resources path names (readable or not): tells a missing
    // asset, which Load gives as null quietly, from one that is there and cannot be loaded.
    static bool Exists(std::string_view path);

    // Every asset that is a T in the folder and its sub-folders (files of every extension that has a
    // loader), in path order; files of other classes are passed over.
    template <typename T>
    static std::vector<AssetRef<T>> LoadAll(std::string_view folder) {
        std::vector<AssetRef<T>> result;
        for (const AssetRef<Asset>& asset : LoadAllIn(folder, typeid(T))) {
            if (T* typed = dynamic_cast<T*>(asset.get())) {
                result.emplace_back(typed);
            }
        }
        return result;
    }

private:
    static std::vector<AssetRef<Asset>> LoadAllIn(std::string_view folder, std::type_index expected);
};

} // namespace Engine
