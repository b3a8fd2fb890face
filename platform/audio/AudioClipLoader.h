#pragma once

#include "platform/engine/assets/AssetLoader.h"

namespace Audio {

// Loads ".wav" and ".ogg" files of the assets folder as AudioClip assets. A missing file gives
// nothing quietly (the caller names the path it wanted); a file that does not decode is logged with
// its name.
class AudioClipLoader : public Engine::AssetLoader {
public:
    Engine::Asset* Load(const Engine::AssetFile& file, const Keep& keep) override;
};

} // namespace Audio
