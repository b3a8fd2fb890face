/*
 * Turns a PNG file into a texture asset and passes it to the caller's keep function. Read and
 * decode failures share one error string, and its being non-empty is what swaps in the checker.
 */
#include "platform/engine/render/PngAssetLoader.h"

#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace Engine {

Asset* PngAssetLoader::Load(const AssetFile& file, const Keep& keep) {
    // The error_code overload reports filesystem errors without throwing, so a missing path or a
    // directory gives null with nothing logged.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file.file, missing)) {
        return nullptr;
    }
    std::ifstream in(file.file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto texture = std::make_unique<Texture2D>();
    std::string error;
    if (!in.good() && !in.eof()) {
        error = "the file cannot be read";
    } else if (texture->LoadImage(bytes, &error)) {
        error.clear();
    }
    if (!error.empty()) {
        Log::Error(Log::Format("Image \"{0}\" cannot be loaded: {1}; a magenta checker stands in",
                               file.file.string(), error));
        texture = Texture2D::MakeMissing();
    }
    return keep(std::move(texture));
}

} // namespace Engine
