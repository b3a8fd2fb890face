#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/TypeRegistry.h"

#include <string>

namespace OrvelCore::Game::Configs {

// A serialised reference to a component class (a pop-up view class, say), authored as the name the
// class is registered under (or null). A name that no registered class carries is reported while reading
// and leaves the reference empty.
class ComponentTypeRef {
public:
    ComponentTypeRef() = default;
    explicit ComponentTypeRef(std::string typeName)
        : _typeName(std::move(typeName)) {}

    const std::string& typeName() const { return _typeName; }
    // The registered class, or nullptr when the reference is empty.
    const Engine::ComponentRegistry::Entry* type() const;
    bool empty() const { return _typeName.empty(); }

private:
    std::string _typeName;
};

} // namespace OrvelCore::Game::Configs

template <>
struct Engine::FieldCodec<OrvelCore::Game::Configs::ComponentTypeRef> {
    static bool Read(const Json& json, OrvelCore::Game::Configs::ComponentTypeRef& value,
                     ReadContext& context);
    static Json Write(const OrvelCore::Game::Configs::ComponentTypeRef& value, WriteContext& context);
};
