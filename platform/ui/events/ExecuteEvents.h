#pragma once

#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

namespace UI {

// Delivering an event to the components of one object that handle it.
namespace ExecuteEvents {

// Whether the object has an enabled component handling Handler (on an active object).
template <typename Handler>
bool CanHandle(const Engine::SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    for (Engine::Component* component : object.GetComponents<Engine::Component>()) {
        if (dynamic_cast<Handler*>(component) != nullptr && component->enabled()) {
            return true;
        }
    }
    return false;
}

// The object or nearest parent that handles Handler, or nullptr.
template <typename Handler>
Engine::SceneObject* GetEventHandler(Engine::SceneObject* object) {
    for (Engine::SceneObject* current = object; current != nullptr; current = current->parent()) {
        if (CanHandle<Handler>(*current)) {
            return current;
        }
    }
    return nullptr;
}

// Calls every enabled handler of the object (a handler may destroy or disable the others). Returns
// whether any was called.
template <typename Handler>
bool Execute(Engine::SceneObject* object, const std::function<void(Handler&)>& call) {
    if (object == nullptr || !object->activeInHierarchy()) {
        return false;
    }
    const Engine::Ref<Engine::SceneObject> alive(object);
    std::vector<Engine::Ref<Engine::Component>> handlers;
    for (Engine::Component* component : object->GetComponents<Engine::Component>()) {
        if (dynamic_cast<Handler*>(component) != nullptr) {
            handlers.emplace_back(component);
        }
    }
    bool called = false;
    for (const auto& handler : handlers) {
        Engine::Component* component = handler.get();
        if (component == nullptr || !component->enabled() || !alive || !alive->activeInHierarchy()) {
            continue;
        }
        call(*dynamic_cast<Handler*>(component));
        called = true;
    }
    return called;
}

// Delivers to the nearest handling object from object up; returns it, or nullptr when none handles.
template <typename Handler>
Engine::SceneObject* ExecuteHierarchy(Engine::SceneObject* object,
                                      const std::function<void(Handler&)>& call) {
    Engine::SceneObject* target = GetEventHandler<Handler>(object);
    if (target != nullptr) {
        Execute<Handler>(target, call);
    }
    return target;
}

} // namespace ExecuteEvents

} // namespace UI
