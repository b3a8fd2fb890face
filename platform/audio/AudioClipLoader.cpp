/*
 * Reads an asset file whole, has AudioClip decode it by its extension, and hands the finished clip
 * to the keep callback.
 */
#include "platform/audio/AudioClipLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/app/AtomicFile.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace Audio {

Engine::Asset* AudioClipLoader::Load(const Engine::AssetFile& file, const Keep& keep) {
    const std::optional<std::string> content = Engine::ReadWholeFile(file.file);
    if (!content) {
        return nullptr;
    }
    const auto bytes = std::as_bytes(std::span(content->data(), content->size()));
    const std::string source = file.file.string();
    // Whatever is not exactly ".ogg" goes to the WAVE reader, which logs content it cannot read.
    std::unique_ptr<AudioClip> clip = file.file.extension() == ".ogg" ? AudioClip::FromOgg(bytes, source)
                                                                      : AudioClip::FromWav(bytes, source);
    if (clip == nullptr) {
        return nullptr;
    }
    // Ownership moves to keep; the caller gets the pointer that keep returns.
    return keep(std::move(clip));
}

} // namespace Audio
