#pragma once

#include "platform/engine/assets/AssetLoader.h"

namespace Engine {

// Loads ".json" files: a data asset {"type": "GameplaySettings", "fields": {...}} ("type" may be left
// out when the asset is loaded as that class) through the asset registry and the class's field table,
// or a template {"object": {...}}.
class JsonAssetLoader : public AssetLoader {
public:
    Asset* Load(const AssetFile& file, const Keep& keep) override;
};

} // namespace Engine
