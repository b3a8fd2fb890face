/*
 * Builds the texts used in load errors and keeps the state that JSON field readers and writers
 * share. ReadContext holds the current file, object, component and nested field path; Error joins
 * them into one log line and counts it, while the resolvers turn ids and indexes in the JSON back
 * into objects. WriteContext works the other way: it gives a referenced object a local id or a
 * position in a caller-owned list of externals. Pushes and pops of the field path must balance,
 * which FieldScope ensures.
 */
#include "platform/engine/assets/FieldContext.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/log/Log.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine {

std::string DescribeType(std::type_index type) {
    if (const auto* component = ComponentRegistry::Find(type)) {
        return component->name;
    }
    if (const auto* asset = AssetRegistry::Find(type)) {
        return asset->name;
    }
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer releases it with std::free rather
    // than delete. If demangling fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

namespace {

// Values with at most this many nested values are shown as they are.
constexpr std::size_t shownValueCount = 32;
constexpr std::size_t shownTextLength = 200;

// Whether the value holds at most shownValueCount values, counted without recursion.
bool IsSmall(const Json& value) {
    // An explicit stack replaces recursion, so a deeply nested value can't exhaust the call stack.
    std::vector<const Json*> pending{&value};
    std::size_t count = 0;
    while (!pending.empty()) {
        const Json* current = pending.back();
        pending.pop_back();
        // The value itself counts too: a list of 31 numbers makes 32 and is shown in full, while a
        // list of 32 makes 33 and is summarised. Stopping here keeps the check cheap for huge
        // values.
        if (++count > shownValueCount) {
            return false;
        }
        for (const Json& item : *current) {
            pending.push_back(&item);
        }
        for (const auto& [name, member] : current->members()) {
            pending.push_back(&member);
        }
    }
    return true;
}

} // namespace

std::string DescribeJson(const Json& value) {
    if (!IsSmall(value)) {
        // Only a list or an object can get here, because a single text or number counts as one
        // value.
        return value.isArray() ? "a list of " + std::to_string(value.size()) + " items"
                               : "an object of " + std::to_string(value.size()) + " members";
    }
    std::string text = value.Dump();
    if (text.size() > shownTextLength) {
        text.resize(shownTextLength);
        text += "...";
    }
    return text;
}

ReadContext::ReadContext(std::string file)
    : _file(std::move(file)) {}

void ReadContext::SetResolvers(LocalResolver local, ExternalResolver external) {
    _local = std::move(local);
    _external = std::move(external);
}

void ReadContext::Error(std::string_view problem) {
    ++_errorCount;
    std::string message = _file;
    if (!_object.empty()) {
        message += ": object \"" + _object + "\"";
    }
    if (!_component.empty()) {
        message += ", component " + _component;
    }
    if (_fieldDepth > 0) {
        std::string field;
        for (std::size_t i = 0; i < _fieldDepth; ++i) {
            const std::string& part = _fieldPath[i];
            // Parts are joined with dots except before an index, so "a", "b", "[2]" become
            // "a.b[2]".
            if (!field.empty() && (part.empty() || part.front() != '[')) {
                field += '.';
            }
            field += part;
        }
        message += (_object.empty() && _component.empty() ? ": field \"" : ", field \"") + field + "\"";
    }
    message += ": ";
    message += problem;
    Log::Error(message);
}

void ReadContext::PushField(std::string_view name) {
    // Grows only when the path is deeper than it has ever been; otherwise the text left at this
    // depth is overwritten and its storage reused.
    if (_fieldDepth == _fieldPath.size()) {
        _fieldPath.emplace_back();
    }
    _fieldPath[_fieldDepth++].assign(name);
}
void ReadContext::PushIndex(std::size_t index) {
    // Enough for a 64-bit index: one bracket, up to 20 digits and the closing bracket, for which
    // to_chars is kept one character short of the end.
    std::array<char, 24> text{'['};
    char* end = std::to_chars(text.data() + 1, text.data() + text.size() - 1, index).ptr;
    *end++ = ']';
    PushField(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}
void ReadContext::PopField() {
    // Needs a matching push before it, since the depth is unsigned and would wrap below zero.
    --_fieldDepth;
}

Object* ReadContext::ResolveLocal(long long id) const {
    return _local ? _local(id) : nullptr;
}

Object* ReadContext::ResolveExternal(std::size_t index) const {
    return _external ? _external(index) : nullptr;
}

AssetRef<Asset> ReadContext::LoadAsset(std::string_view path, std::type_index type,
                                       std::string_view typeName) {
    AssetRef<Asset> asset = Assets::LoadFrom(Assets::root(), path, type);
    if (asset == nullptr) {
        Error(std::string("no loadable ") + std::string(typeName) + " asset at \"" + std::string(path) +
              "\"");
    }
    return asset;
}

WriteContext::WriteContext(LocalIds localIds, std::vector<Object*>* externals)
    : _localIds(std::move(localIds))
    , _externals(externals) {}

std::optional<long long> WriteContext::LocalId(const Object* target) const {
    return _localIds ? _localIds(target) : std::nullopt;
}

WriteContext WriteContext::Collecting(std::vector<Object*>* references) {
    // With no LocalIds, LocalId finds nothing for any target.
    WriteContext context({}, references);
    context._everyReference = true;
    return context;
}

std::optional<std::size_t> WriteContext::External(Object* target) {
    if (_externals == nullptr) {
        return std::nullopt;
    }
    if (_everyReference) {
        _externals->push_back(target);
        return _externals->size() - 1;
    }
    // An object met again gets its first index, so with externals {A, B} a second B gives 1 and
    // the list stays as it is. Entries are only appended here, so indexes already written stay
    // valid.
    for (std::size_t i = 0; i < _externals->size(); ++i) {
        if ((*_externals)[i] == target) {
            return i;
        }
    }
    _externals->push_back(target);
    return _externals->size() - 1;
}

} // namespace Engine
