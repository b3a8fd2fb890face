#pragma once

#include "platform/engine/assets/FieldTable.h"

#include <algorithm>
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

// The classes that authored files may name, each under one name, with a factory and its field table.
// Registration is a plain call, usually made once at start-up by the code that owns the class:
//
//     ComponentRegistry::Register<Mover>("Mover");
//     AssetRegistry::Register<GameplaySettings>("GameplaySettings");
//
// Registering the same class under the same name again does nothing; a name or class already taken
// by another registration throws std::logic_error. So does a class whose field table leaves out the
// fields of a registered base class (its DescribeFields does not call table.Inherit<Base>()), whichever
// of the two is registered first.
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
        // Throws a null pointer to the class; catchesPointerFrom tells whether the class is a base of
        // the one whose thrower it is given, without needing an object of either.
        void (*throwPointer)();
        bool (*catchesPointerFrom)(void (*thrower)());
    };

    template <typename T>
    requires std::is_base_of_v<Base, T> && std::is_default_constructible_v<T>
    static void Register(std::string name) {
        Registry& registry = Instance();
        if (const Entry* existing = Find(name)) {
            if (existing->type == std::type_index(typeid(T))) {
                return;
            }
            throw std::logic_error("Type name " + name + " is already registered for another class");
        }
        if (registry.byType.contains(typeid(T))) {
            throw std::logic_error("Class of " + name + " is already registered under another name");
        }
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
            [] { throw static_cast<T*>(nullptr); },
            [](void (*thrower)()) {
                try {
                    thrower();
                } catch (T*) {
                    return true;
                } catch (...) {
                    return false;
                }
                return false;
            },
        });
        for (const auto& [otherName, other] : registry.byName) {
            if (entry->catchesPointerFrom(other->throwPointer)) {
                CheckInherits(*other, *entry);
            } else if (other->catchesPointerFrom(entry->throwPointer)) {
                CheckInherits(*entry, *other);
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

    // A derived class's table must hold every field of its base's.
    static void CheckInherits(const Entry& derived, const Entry& base) {
        for (const std::string& field : base.fieldNames) {
            if (std::find(derived.fieldNames.begin(), derived.fieldNames.end(), field) ==
                derived.fieldNames.end()) {
                throw std::logic_error("The fields of " + derived.name + " leave out \"" + field +
                                       "\" of its base class " + base.name +
                                       ": its DescribeFields must call table.Inherit<" + base.name + ">()");
            }
        }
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

} // namespace Engine
