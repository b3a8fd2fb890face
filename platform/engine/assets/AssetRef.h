#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// One hold on an asset, the untyped part of AssetRef: while any hold on a loaded asset is left, the
// store keeps the asset (UnloadAll included), and the last hold to go unloads an asset that the store
// no longer keeps for itself. Reads as null once the asset is destroyed otherwise (an asset made in
// code and destroyed by its owner, or the store ending).
class AssetHold {
public:
    AssetHold() = default;
    explicit AssetHold(Asset* asset);
    AssetHold(const AssetHold& other);
    AssetHold(AssetHold&& other) noexcept;
    AssetHold& operator=(const AssetHold& other);
    AssetHold& operator=(AssetHold&& other) noexcept;
    ~AssetHold();

    Asset* get() const { return _life != nullptr && _life->alive ? _asset : nullptr; }
    void Reset();

private:
    void Release();

    Asset* _asset = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

// A counted handle to an asset of class T: what components, settings and configs hold for the assets
// they refer to (meshes, templates, data configs, ...). Null-safe like Ref: it compares equal to nullptr
// while empty or once its asset is gone, and throws MissingReferenceError on ->. T may be incomplete
// where the handle is only declared.
template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(T* asset)
        : _hold(asset) {}
    template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) AssetRef(const AssetRef<U>& other)
        : _hold(other.get()) {}

    // The asset while it lives, else nullptr.
    T* get() const { return static_cast<T*>(_hold.get()); }
    T* operator->() const {
        T* asset = get();
        if (asset == nullptr) {
            ThrowMissingReference();
        }
        return asset;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { _hold.Reset(); }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <typename U>
    bool operator==(const AssetRef<U>& other) const {
        return get() == other.get();
    }
    template <typename U>
    bool operator==(const U* other) const {
        return get() == other;
    }

private:
    AssetHold _hold;
};

} // namespace Engine
