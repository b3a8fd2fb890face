#pragma once

#include "platform/engine/assets/AssetLoader.h"

namespace Engine {

// Loads ".png" files as a Texture2D (whose whole-image sprite loading the path as a Sprite gives). A
// file that is not a readable PNG, or is larger than Texture2D::kMaxSize a side, is named in an error
// and a magenta checker stands in for it.
class PngAssetLoader : public AssetLoader {
public:
    Asset* Load(const AssetFile& file, const Keep& keep) override;
};

} // namespace Engine
