/*
 * Keeps the hold counts right as handles are made, copied, moved and dropped: a copy adds a hold,
 * a move passes it on.
 */
#include "platform/engine/assets/AssetRef.h"

#include "platform/engine/assets/Assets.h"

namespace Engine {

AssetHold::AssetHold(Asset* asset)
    : _asset(asset) {
    if (asset != nullptr) {
        _life = asset->life();
        Assets::Hold(*asset);
    }
}

AssetHold::AssetHold(const AssetHold& other)
    : AssetHold(other.get()) {}

AssetHold::AssetHold(AssetHold&& other) noexcept
    : _asset(other._asset)
    , _life(std::move(other._life)) {
    other._asset = nullptr;
}

AssetHold& AssetHold::operator=(const AssetHold& other) {
    if (this != &other) {
        // The new asset is held before the old one is released, in case only the old one kept it
        // loaded.
        AssetHold copy(other);
        *this = std::move(copy);
    }
    return *this;
}

AssetHold& AssetHold::operator=(AssetHold&& other) noexcept {
    if (this != &other) {
        Release();
        _asset = other._asset;
        _life = std::move(other._life);
        other._asset = nullptr;
    }
    return *this;
}

AssetHold::~AssetHold() {
    Release();
}

void AssetHold::Reset() {
    Release();
}

void AssetHold::Release() {
    // Null if the asset is already destroyed, so it is not touched. The fields are cleared first
    // because Unhold may destroy the asset.
    Asset* asset = get();
    _asset = nullptr;
    _life.reset();
    if (asset != nullptr) {
        Assets::Unhold(*asset);
    }
}

} // namespace Engine
