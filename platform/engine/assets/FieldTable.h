#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/FieldContext.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// The authored fields of a type, built from its declaration (ClassInfo::Field, ::Alias and
// ::FileDefaults in ClassInfo.h), its base's first. The same table reads authored files, copies
// objects when they are instantiated and lets debug panels show and edit the values (as JSON).
template <typename T>
class FieldTable {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> aliases;
        // Reads the JSON into the field; on a mismatch logs and leaves the field as it was.
        std::function<void(const Json&, T&, ReadContext&)> read;
        std::function<Json(const T&, WriteContext&)> write;
        bool holdsAssets = false;
    };

    template <typename M, typename Owner>
    requires std::is_base_of_v<Owner, T> && AuthoredValue<M> FieldTable& Field(std::string name,
                                                                               M Owner::*member) {
        Entry entry;
        entry.name = std::move(name);
        entry.holdsAssets = HoldsAssets<M>;
        entry.read = [member](const Json& json, T& target, ReadContext& context) {
            M value = static_cast<Owner&>(target).*member;
            if (FieldCodec<M>::Read(json, value, context)) {
                static_cast<Owner&>(target).*member = std::move(value);
            }
        };
        entry.write = [member](const T& target, WriteContext& context) {
            return FieldCodec<M>::Write(static_cast<const Owner&>(target).*member, context);
        };
        _entries.push_back(std::move(entry));
        return *this;
    }

    // A former name of the last field: files that still use it load into the field.
    FieldTable& Alias(std::string formerName) {
        _entries.back().aliases.push_back(std::move(formerName));
        return *this;
    }

    // What the fields a file leaves out mean where that differs from the values a new object starts
    // with in code: applied to each component the loader creates from a template or scene file,
    // before the file's fields are read into it. Objects made in code and debug panels' edits keep
    // the code defaults.
    FieldTable& FileDefaults(std::function<void(T&)> apply) {
        _fileDefaults.push_back(std::move(apply));
        return *this;
    }
    void ApplyFileDefaults(T& target) const {
        for (const auto& apply : _fileDefaults) {
            apply(target);
        }
    }

    // Adds the fields of a base class, before the class's own, with the base's file defaults.
    template <typename Base>
    requires std::is_base_of_v<Base, T> FieldTable& Inherit() {
        for (const auto& base : FieldsOf<Base>().entries()) {
            Entry entry;
            entry.name = base.name;
            entry.aliases = base.aliases;
            entry.holdsAssets = base.holdsAssets;
            entry.read = [read = base.read](const Json& json, T& target, ReadContext& context) {
                read(json, static_cast<Base&>(target), context);
            };
            entry.write = [write = base.write](const T& target, WriteContext& context) {
                return write(static_cast<const Base&>(target), context);
            };
            _entries.push_back(std::move(entry));
        }
        _fileDefaults.push_back([&base = FieldsOf<Base>()](T& target) { base.ApplyFileDefaults(target); });
        return *this;
    }

    const std::vector<Entry>& entries() const { return _entries; }
    // Whether any field may hold assets.
    bool holdsAssets() const {
        for (const Entry& entry : _entries) {
            if (entry.holdsAssets) {
                return true;
            }
        }
        return false;
    }

    // The field of that name or former name, or nullptr.
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : _entries) {
            if (entry.name == name) {
                return &entry;
            }
        }
        for (const Entry& entry : _entries) {
            for (const std::string& alias : entry.aliases) {
                if (alias == name) {
                    return &entry;
                }
            }
        }
        return nullptr;
    }

    // Reads every member of the JSON object into its field; unknown names and values that do not fit
    // are logged and skipped, and fields the JSON leaves out keep their values.
    void Read(const Json& fields, T& target, ReadContext& context) const {
        for (const auto& [name, value] : fields.members()) {
            FieldScope scope(context, name);
            const Entry* entry = Find(name);
            if (entry == nullptr) {
                context.Error("unknown field");
                continue;
            }
            entry->read(value, target, context);
        }
    }

    Json Write(const T& target, WriteContext& context) const {
        Json fields = Json::MakeObject();
        for (const Entry& entry : _entries) {
            fields[entry.name] = entry.write(target, context);
        }
        return fields;
    }

private:
    std::vector<Entry> _entries;
    std::vector<std::function<void(T&)>> _fileDefaults;
};

} // namespace Engine

// The declarations that hold field tables, and FieldsOf, which every user of a table needs.
#include "platform/engine/assets/ClassInfo.h"
