#pragma once

#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/TypeId.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Asset;
class Component;

// The classes that authored files may name, each under one name, with a factory, its field table and
// what the container injects into it. A class declares its name with the rest of its declaration
// (ClassInfo.h); each module registers its classes in one call:
//
//     Engine::Register<Mover, Spinner, GameplaySettings>();
//
// Registering the same class under the same name again does nothing; registering one class under
// two names, or two classes under one name, throws std::logic_error naming both. A class has its
// bases' fields, injections and calls by its declaration, so registering one costs the same whatever
// was registered before it.
template <typename Base>
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Base>()> create;
        std::function<void(const Json&, Base&, ReadContext&)> readFields;
        std::function<Json(const Base&, WriteContext&)> writeFields;
        // Sets what the fields a file leaves out mean, on an object about to be read from a file.
        std::function<void(Base&)> applyFileDefaults;
        // The names of the class's fields, and whether any of them may hold assets.
        std::vector<std::string> fieldNames;
        bool holdsAssets;
        // The class as the container knows it, its injected members (assigned on the object that
        // declared() gives) and its Construct, for objects the container fills by their own class.
        TypeId typeId;
        std::string (*typeName)();
        const std::vector<InjectedMember>* injections;
        void* (*declared)(Base& object);
        void (*construct)(void* declared);
    };

    // Registers T under the name its declaration gives.
    template <typename T>
    requires std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>
    static void Register() {
        static_assert(DescribesItself<T>(), "a registered class declares its name in a Describe of its own");
        const ClassDeclaration<T>& declaration = DeclarationOf<T>();
        if (declaration.name().empty()) {
            throw std::logic_error("Class " + TypeName<T>() +
                                   " is registered but its declaration gives no name");
        }
        Register<T>(declaration.name());
    }

    template <typename T>
    requires std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>
    static void Register(std::string name) {
        Registry& registry = Instance();
        if (const Entry* existing = Find(name)) {
            if (existing->type == std::type_index(typeid(T))) {
                return;
            }
            throw std::logic_error("Classes " + existing->typeName() + " and " + TypeName<T>() +
                                   " are both registered as \"" + name + "\"");
        }
        if (const Entry* existing = Find(std::type_index(typeid(T)))) {
            throw std::logic_error("Class " + TypeName<T>() + " is registered both as \"" + existing->name +
                                   "\" and as \"" + name + "\"");
        }
        const ClassDeclaration<T>& declaration = DeclarationOf<T>();
        auto entry = std::make_unique<Entry>(Entry{
            name,
            typeid(T),
            [] { return std::make_unique<T>(); },
            [](const Json& fields, Base& target, ReadContext& context) {
                FieldsOf<T>().Read(fields, static_cast<T&>(target), context);
            },
            [](const Base& target, WriteContext& context) {
                return FieldsOf<T>().Write(static_cast<const T&>(target), context);
            },
            [](Base& target) { FieldsOf<T>().ApplyFileDefaults(static_cast<T&>(target)); },
            FieldNamesOf<T>(),
            FieldsOf<T>().holdsAssets(),
            TypeIdOf<T>(),
            &TypeName<T>,
            &declaration.injections(),
            [](Base& object) -> void* { return static_cast<T*>(&object); },
            [](void* object) {
                if constexpr (requires(T & target) { target.Construct(); }) {
                    static_cast<T*>(object)->Construct();
                }
            },
        });
        if constexpr (std::is_base_of_v<Object, T>) {
            for (const DeclaredCall<T>& call : declaration.calls()) {
                AuthoredCalls::RegisterDeclared<T>(call.name, call.argument, call.call);
            }
        }
        registry.byType.emplace(typeid(T), entry.get());
        registry.byName.emplace(std::move(name), std::move(entry));
    }

    static const Entry* Find(std::string_view name) {
        Registry& registry = Instance();
        const auto found = registry.byName.find(name);
        return found != registry.byName.end() ? found->second.get() : nullptr;
    }
    static const Entry* Find(std::type_index type) {
        Registry& registry = Instance();
        const auto found = registry.byType.find(type);
        return found != registry.byType.end() ? found->second : nullptr;
    }
    // The entry of an object's own (most derived) class.
    static const Entry* FindFor(const Base& object) { return Find(std::type_index(typeid(object))); }

private:
    template <typename T>
    static std::vector<std::string> FieldNamesOf() {
        std::vector<std::string> names;
        for (const auto& field : FieldsOf<T>().entries()) {
            names.push_back(field.name);
        }
        return names;
    }

    struct Registry {
        std::map<std::string, std::unique_ptr<Entry>, std::less<>> byName;
        std::unordered_map<std::type_index, const Entry*> byType;
    };
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }
};

using ComponentRegistry = TypeRegistry<Component>;
using AssetRegistry = TypeRegistry<Asset>;

// Registers each class under the name its declaration gives: components with the component
// registry, assets with the asset registry.
template <typename... Classes>
void Register() {
    (
        [] {
            if constexpr (std::is_base_of_v<Component, Classes>) {
                ComponentRegistry::Register<Classes>();
            } else {
                static_assert(std::is_base_of_v<Asset, Classes>,
                              "only components and assets are registered by name");
                AssetRegistry::Register<Classes>();
            }
        }(),
        ...);
}

} // namespace Engine
