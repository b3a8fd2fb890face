#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/ResolveError.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

#include <functional>
#include <memory>
#include <type_traits>

// Bindings and pools whose objects come from new copies of templates or object trees.
namespace Di {

// The first T (inactive objects included) of a new copy; a copy without one is a set-up fault.
template <typename T>
T* ComponentOfCopy(const Container& owner, Engine::SceneObject* copy) {
    T* component = copy == nullptr ? nullptr : copy->GetComponentInChildren<T>(true);
    if (component == nullptr) {
        throw ResolveError("The copy made for " + TypeName<T>() + " in context '" + owner.name() +
                           "' has no such component");
    }
    return component;
}

// Injects the copy's behaviours, and its T also when T is not an injectable behaviour.
template <typename T>
void InjectCopy(Container& owner, Engine::SceneObject& copy, T& component) {
    InjectHierarchy(owner, copy);
    if constexpr (!std::is_base_of_v<IInjectable, T>) {
        owner.Inject(component);
    }
}

template <typename T>
void* InjectedComponentOfCopy(Container& owner, Binding& binding, Engine::SceneObject* copy) {
    T* component = ComponentOfCopy<T>(owner, copy);
    void* concrete = owner.AdoptInstance<T>(binding, std::shared_ptr<T>(std::shared_ptr<T>(), component));
    InjectCopy(owner, *copy, *component);
    return concrete;
}

// A function making a copy of a template or object tree that may be gone by the time it runs.
template <typename TOriginal>
std::function<Engine::SceneObject*()> CopyMaker(Engine::Ref<TOriginal> original, Engine::Transform* parent) {
    return [original = std::move(original), parentRef = Engine::Ref<Engine::Transform>(parent),
            hasParent = parent != nullptr]() -> Engine::SceneObject* {
        if (original.get() == nullptr || (hasParent && parentRef.get() == nullptr)) {
            return nullptr;
        }
        return Engine::Instantiate(*original.get(), parentRef.get());
    };
}

} // namespace Di
