#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/FieldCodec.h"

#include <cstddef>

namespace OrvelCore::Game::Configs {

// A reference to a data asset of class T, authored as the asset's path (or null). T may be a class that
// a higher layer defines: only get() needs it complete. The file referred to must name its class
// ("type"); a path that does not load is reported while reading, an asset of another class reads as
// null through get().
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(Engine::Asset* asset)
        : _asset(asset) {}

    T* get() const { return dynamic_cast<T*>(_asset.get()); }
    // The referenced asset whatever its class, or nullptr.
    Engine::Asset* asset() const { return _asset.get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    Engine::AssetRef<Engine::Asset> _asset;
};

} // namespace OrvelCore::Game::Configs

template <typename T>
struct Engine::FieldCodec<OrvelCore::Game::Configs::AssetRef<T>> {
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, OrvelCore::Game::Configs::AssetRef<T>& value, ReadContext& context) {
        AssetRef<Asset> asset;
        if (!FieldCodec<AssetRef<Asset>>::Read(json, asset, context)) {
            return false;
        }
        value = OrvelCore::Game::Configs::AssetRef<T>(asset.get());
        return true;
    }
    static Json Write(const OrvelCore::Game::Configs::AssetRef<T>& value, WriteContext& context) {
        return FieldCodecDetail::WriteReference(value.asset(), context);
    }
};
