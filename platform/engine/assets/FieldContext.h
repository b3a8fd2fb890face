#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/json/Json.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Object;
class Asset;

// The registered name of a component or asset class, else its readable C++ name.
std::string DescribeType(std::type_index type);

// The value as it stands in the file, for error messages: shortened when long, and summarised
// ("a list of 3 items") when it is large or deeply nested.
std::string DescribeJson(const Json& value);

// Where a value being read comes from, for error messages, and how references in it are resolved.
class ReadContext {
public:
    // Resolves {"ref": id} (an object or component of the same file) and {"external": index} (an
    // object outside the copied tree, while instantiating). nullptr when unknown.
    using LocalResolver = std::function<Object*(long long id)>;
    using ExternalResolver = std::function<Object*(std::size_t index)>;

    explicit ReadContext(std::string file);

    const std::string& file() const { return _file; }
    // Copied into the context's own texts, which keep their room from one object to the next.
    void SetObject(std::string_view objectPath) { _object.assign(objectPath); }
    void SetComponent(std::string_view componentType) { _component.assign(componentType); }
    void SetResolvers(LocalResolver local, ExternalResolver external);

    // Logs "<file>: object "<path>", component <Type>, field "<a.b[2]>": <problem>" (the parts that
    // apply) and counts it.
    void Error(std::string_view problem);
    int errorCount() const { return _errorCount; }

    // The field path while reading nested values.
    void PushField(std::string_view name);
    void PushIndex(std::size_t index);
    void PopField();

    Object* ResolveLocal(long long id) const;
    Object* ResolveExternal(std::size_t index) const;
    // The asset of the given class (or a class derived from it) at a path below the assets root;
    // logs and gives nullptr when it cannot be loaded.
    AssetRef<Asset> LoadAsset(std::string_view path, std::type_index type, std::string_view typeName);

private:
    std::string _file;
    std::string _object;
    std::string _component;
    // The parts of the field path in use come first; the texts past them keep their room for the
    // next fields, so that reading a file makes no text per field.
    std::vector<std::string> _fieldPath;
    std::size_t _fieldDepth = 0;
    LocalResolver _local;
    ExternalResolver _external;
    int _errorCount = 0;
};

// How references are written. For files: scene references as {"ref": id} of the file's own objects
// (null for anything outside), assets by path. For copies: anything outside the copied tree, and every
// asset, as {"external": index} into externals.
class WriteContext {
public:
    using LocalIds = std::function<std::optional<long long>(const Object*)>;

    WriteContext() = default;
    WriteContext(LocalIds localIds, std::vector<Object*>* externals);
    // Lists what is written into references, every reference as often as it is written (for finding
    // what an object holds).
    static WriteContext Collecting(std::vector<Object*>* references);

    std::optional<long long> LocalId(const Object* target) const;
    // The index of target among the externals (added when new), or nothing when writing a file.
    std::optional<std::size_t> External(Object* target);

private:
    LocalIds _localIds;
    std::vector<Object*>* _externals = nullptr;
    bool _everyReference = false;
};

// Names a nested field (or list index) while it is read.
class FieldScope {
public:
    FieldScope(ReadContext& context, std::string_view name)
        : _context(context) {
        _context.PushField(name);
    }
    FieldScope(ReadContext& context, std::size_t index)
        : _context(context) {
        _context.PushIndex(index);
    }
    ~FieldScope() { _context.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& _context;
};

} // namespace Engine
