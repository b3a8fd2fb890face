#pragma once

#include "framework/kernel/settings/SettingsAsset.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Ref.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace OrvelCore::Game::GameSettings {

// The class's name without namespaces or template arguments ("GameplaySettings").
std::string SimpleTypeName(const std::type_info& type);

// Registers the framework's settings, module and data config classes by name (once).
void EnsureSettingsTypesRegistered();

// A settings class T (deriving Settings<T>), read through the static def.
template <typename T>
class Settings : public SettingsAsset {
public:
    // The asset at "Settings/" + T's simple name in the resources, loaded on first use and kept; null
    // while the resources hold none, in which case every access looks again. Logs nothing itself.
    static T* def() {
        if (T* cached = _cachedDefault.get()) {
            return cached;
        }
        _cachedDefault = Engine::Ref<T>(Load());
        return _cachedDefault.get();
    }

private:
    static T* Load() {
        static const std::string name = SimpleTypeName(typeid(T));
        EnsureSettingsTypesRegistered();
        if constexpr (std::is_default_constructible_v<T>) {
            if (Engine::AssetRegistry::Find(typeid(T)) == nullptr) {
                Engine::AssetRegistry::Register<T>(name);
            }
        }
        return Engine::Resources::Load<T>("Settings/" + name).get();
    }

    inline static Engine::Ref<T> _cachedDefault;
};

} // namespace OrvelCore::Game::GameSettings
