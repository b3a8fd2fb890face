#pragma once

#include "framework/kernel/settings/SettingsAsset.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/World.h"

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
    // The asset at "Settings/" + T's simple name in the resources, loaded on first use and kept by the
    // current engine world (each world keeps its own, and its end resets it); null while the
    // resources hold none, in which case every access looks again. Logs nothing itself. Throws
    // std::logic_error when no world exists. A class not registered yet is registered by its declaration.
    static T* def() {
        Engine::Ref<T>& cached = Engine::World::current().Service<Cached>().asset;
        if (T* kept = cached.get()) {
            return kept;
        }
        cached = Engine::Ref<T>(Load());
        return cached.get();
    }
    // Forgets the current world's copy, so that the next def() looks in the resources again.
    static void ResetDef() {
        Engine::World* world = Engine::World::currentOrNull();
        if (Cached* cached = world != nullptr ? world->FindService<Cached>() : nullptr) {
            cached->asset.Reset();
        }
    }

private:
    struct Cached {
        Engine::Ref<T> asset;
    };

    static T* Load() {
        static const std::string name = SimpleTypeName(typeid(T));
        EnsureSettingsTypesRegistered();
        if constexpr (std::is_default_constructible_v<T>) {
            if (Engine::AssetRegistry::Find(typeid(T)) == nullptr) {
                Engine::Register<T>();
            }
        }
        return Engine::Resources::Load<T>("Settings/" + name).get();
    }
};

} // namespace OrvelCore::Game::GameSettings
