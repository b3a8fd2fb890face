#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

#include <typeindex>

namespace OrvelCore::Tools::ComponentExtensions {

// The T on the component's object, or a new one added to it.
template <typename T>
T* GetOrAddComponent(Engine::Component& component) {
    return component.sceneObject()->GetOrAddComponent<T>();
}

// The same with the class given at run time: the object's first component of exactly that class, or a
// new one made through the component registry (nullptr, logged, for an unregistered class).
Engine::Component* GetOrAddComponent(Engine::Component& component, std::type_index type);

// The first T in the component's object and its descendants (depth first, the object first; inactive
// objects only when includeInactive) that is not the component itself; nullptr when there is no other.
template <typename T>
T* GetComponentInChildrenExcludeThis(const Engine::Component& component, bool includeInactive) {
    for (T* found : component.sceneObject()->GetComponentsInChildren<T>(includeInactive)) {
        // Compared as whole objects: a T whose component part is not its first base has another address.
        if (dynamic_cast<const void*>(found) != dynamic_cast<const void*>(&component)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace OrvelCore::Tools::ComponentExtensions
