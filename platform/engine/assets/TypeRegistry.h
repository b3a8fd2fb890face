#pragma once

#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/DeclaredInterfaces.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/TypeId.h"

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
// was registered before it. Registering learns only the class's name (and whether it declares
// authored calls, which are registered at once); the rest of its declaration is built the first
// time an entry's fields or injections are used.
template <typename Base>
class TypeRegistry {
public:
    // What the registry does with objects of one class.
    struct Operations {
        std::unique_ptr<Base> (*create)();
        void (*readFields)(const Json&, Base&, ReadContext&);
        Json (*writeFields)(const Base&, WriteContext&);
        // Sets what the fields a file leaves out mean, on an object about to be read from a file.
        void (*applyFileDefaults)(Base&);
        // The names of the class's fields, and whether any of them may hold assets.
        const std::vector<std::string>& (*fieldNames)();
        bool (*holdsAssets)();
        // The class as the container knows it, its injected members (assigned on the object that
        // declared() gives) and its Construct, for objects the container fills by their own class.
        TypeId typeId;
        std::string (*typeName)();
        const std::vector<InjectedMember>& (*injections)();
        void* (*declared)(Base& object);
        void (*construct)(void* declared);
        // The class itself, then the interfaces it declares, each reached from a pointer to Base.
        const std::vector<ClassContract>& (*contracts)();
    };
    struct Entry : Operations {
        std::string name;
        std::type_index type;
    };

    // Registers T under the name its declaration gives.
    template <typename T>
    requires std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>
    static void Register() {
        static_assert(DescribesItself<T>(), "a registered class declares its name in a Describe of its own");
        ClassSummary<T> summary = ClassSummary<T>::Of();
        if (summary.name.empty()) {
            GivesNoName(OperationsOf<T>());
        }
        Add<T>(std::move(summary.name), summary.declaresCalls);
    }

    template <typename T>
    requires std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>
    static void Register(std::string name) { Add<T>(std::move(name), ClassSummary<T>::Of().declaresCalls); }

    static const Entry* Find(std::string_view name) {
        Registry& registry = Instance();
        const auto found = registry.byName.find(name);
        return found != registry.byName.end() ? found->second : nullptr;
    }
    static const Entry* Find(std::type_index type) {
        Registry& registry = Instance();
        const auto found = registry.byType.find(type);
        return found != registry.byType.end() ? found->second : nullptr;
    }
    // The entry of an object's own (most derived) class.
    static const Entry* FindFor(const Base& object) { return Find(std::type_index(typeid(object))); }

private:
    // The same for every class but what it points to, so that registering one touches little code.
    template <typename T>
    static const Operations& OperationsOf() {
        static constexpr Operations operations{
            [] { return std::unique_ptr<Base>(std::make_unique<T>()); },
            [](const Json& fields, Base& target, ReadContext& context) {
                FieldsOf<T>().Read(fields, static_cast<T&>(target), context);
            },
            [](const Base& target, WriteContext& context) {
                return FieldsOf<T>().Write(static_cast<const T&>(target), context);
            },
            [](Base& target) { FieldsOf<T>().ApplyFileDefaults(static_cast<T&>(target)); },
            &FieldNamesOf<T>,
            [] { return FieldsOf<T>().holdsAssets(); },
            TypeIdOf<T>(),
            &TypeName<T>,
            []() -> const std::vector<InjectedMember>& { return DeclarationOf<T>().injections(); },
            [](Base& object) -> void* { return static_cast<T*>(&object); },
            [](void* object) {
                if constexpr (requires(T & target) { target.Construct(); }) {
                    static_cast<T*>(object)->Construct();
                }
            },
            &ContractsOf<T, Base>,
        };
        return operations;
    }

    template <typename T>
    static void Add(std::string name, bool declaresCalls) {
        if (AddEntry(std::move(name), typeid(T), OperationsOf<T>()) && declaresCalls) {
            RegisterCallsOf<T>();
        }
    }

    // Adds the class unless it is registered under that name already (false then).
    static bool AddEntry(std::string name, std::type_index type, const Operations& operations) {
        Registry& registry = Instance();
        const Entry& entry = *registry.entries.emplace_back(
            std::unique_ptr<Entry>(new Entry{operations, std::move(name), type}));
        const auto [named, newName] = registry.byName.try_emplace(entry.name, &entry);
        if (!newName) {
            const Entry& existing = *named->second;
            const bool sameClass = existing.type == type;
            std::string error = sameClass
                                    ? std::string()
                                    : "Classes " + existing.typeName() + " and " + operations.typeName() +
                                          " are both registered as \"" + entry.name + "\"";
            registry.entries.pop_back();
            if (sameClass) {
                return false;
            }
            throw std::logic_error(error);
        }
        const auto [typed, newType] = registry.byType.try_emplace(type, &entry);
        if (!newType) {
            std::string error = "Class " + operations.typeName() + " is registered both as \"" +
                                typed->second->name + "\" and as \"" + entry.name + "\"";
            registry.byName.erase(named);
            registry.entries.pop_back();
            throw std::logic_error(error);
        }
        return true;
    }

    [[noreturn]] static void GivesNoName(const Operations& operations) {
        throw std::logic_error("Class " + operations.typeName() +
                               " is registered but its declaration gives no name");
    }

    // Files name calls by the target's class, which the registry is not asked about.
    template <typename T>
    static void RegisterCallsOf() {
        if constexpr (std::is_base_of_v<Object, T>) {
            for (const DeclaredCall<T>& call : DeclarationOf<T>().calls()) {
                AuthoredCalls::RegisterDeclared<T>(call.name, call.argument, call.call);
            }
        }
    }

    template <typename T>
    static const std::vector<std::string>& FieldNamesOf() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> collected;
            for (const auto& field : FieldsOf<T>().entries()) {
                collected.push_back(field.name);
            }
            return collected;
        }();
        return names;
    }

    // Entries are never removed; the maps point into them, names included.
    struct Registry {
        Registry() {
            entries.reserve(expectedClasses);
            byName.reserve(expectedClasses);
            byType.reserve(expectedClasses);
        }
        static constexpr std::size_t expectedClasses = 256;
        std::vector<std::unique_ptr<Entry>> entries;
        std::unordered_map<std::string_view, const Entry*> byName;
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
