/*
 * Keeps a component class as its registered name and looks the entry up again on each type() call.
 * Read accepts a name only if it is already registered, so component registration has to come
 * before the files that use it are read.
 */
#include "framework/kernel/config/ComponentTypeRef.h"

namespace OrvelCore::Game::Configs {

const Engine::ComponentRegistry::Entry* ComponentTypeRef::type() const {
    return _typeName.empty() ? nullptr : Engine::ComponentRegistry::Find(_typeName);
}

} // namespace OrvelCore::Game::Configs

namespace Engine {

using OrvelCore::Game::Configs::ComponentTypeRef;

bool FieldCodec<ComponentTypeRef>::Read(const Json& json, ComponentTypeRef& value, ReadContext& context) {
    if (json.isNull()) {
        value = ComponentTypeRef();
        return true;
    }
    if (!json.isString()) {
        context.Error("expected the name of a component class or null, found " + json.Dump());
        return false;
    }
    const std::string name = json.get<std::string>();
    // An empty name passes without a lookup and is written back as null.
    if (!name.empty() && ComponentRegistry::Find(name) == nullptr) {
        context.Error("no component class is registered as " + json.Dump());
        return false;
    }
    value = ComponentTypeRef(name);
    return true;
}

Json FieldCodec<ComponentTypeRef>::Write(const ComponentTypeRef& value, WriteContext&) {
    return value.empty() ? Json(nullptr) : Json(value.typeName());
}

} // namespace Engine
