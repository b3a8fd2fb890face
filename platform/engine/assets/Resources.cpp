/*
 * Locates the resources folder and finds files in it, either one by its path or those of a whole
 * folder tree. The folder is a process-wide setting that is looked up again at each call, so a
 * change applies to later calls. Listing gathers the names first, sorts them and only then loads.
 */
#include "platform/engine/assets/Resources.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& SetFolder() {
    static std::optional<fs::path> folder;
    return folder;
}

} // namespace

fs::path Resources::root() {
    if (SetFolder()) {
        return *SetFolder();
    }
    return Assets::root() / "Resources";
}

void Resources::SetRoot(fs::path root) {
    if (root.empty()) {
        SetFolder().reset();
    } else {
        SetFolder() = std::move(root);
    }
}

bool Resources::Exists(std::string_view path) {
    fs::path file = root() / fs::path(path);
    // Appends instead of replacing: when ".v2" has no loader, "Boss.v2" is looked for as
    // "Boss.v2.json".
    if (!file.has_extension() || !Assets::HasLoader(file.extension().string())) {
        file += ".json";
    }
    std::error_code error;
    // A path that cannot even be looked at counts as there: only a sure absence is missing.
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

std::vector<AssetRef<Asset>> Resources::LoadAllIn(std::string_view folder, std::type_index expected) {
    const fs::path base = fs::absolute(root()).lexically_normal();
    const fs::path relativeFolder(folder);
    // An empty folder has no parts, so it passes and means the whole resources folder.
    for (const fs::path& part : relativeFolder) {
        if (part == ".." || relativeFolder.is_absolute()) {
            Log::Error(
                Log::Format("Resources folder \"{0}\" must be a folder below the resources folder", folder));
            return {};
        }
    }
    const fs::path directory = (base / relativeFolder).lexically_normal();
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        return {};
    }
    std::vector<fs::path> files;
    // A failing increment ends the walk without throwing, and the files found so far are still
    // loaded.
    for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || !Assets::HasLoader(it->path().extension().string())) {
            continue;
        }
        // Data files are named without their extension, other kinds of files with it.
        fs::path file = it->path().lexically_relative(base);
        if (file.extension() == ".json") {
            file.replace_extension();
        }
        files.push_back(std::move(file));
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<AssetRef<Asset>> assets;
    for (const fs::path& file : files) {
        if (AssetRef<Asset> asset = Assets::LoadFrom(base, file.generic_string(), expected)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

} // namespace Engine
