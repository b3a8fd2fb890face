#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/ComponentType.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/SceneObject.h"

namespace Engine {

class Transform;
class World;

// A part of a scene object. The engine calls the hooks below (each once unless noted):
//   Awake      - when the component exists on an object that is active in the hierarchy (at once
//                for an active object, else when the object first becomes active);
//   OnEnable   - each time the component becomes enabled on an active object (after Awake);
//   OnDisable  - each time that ends (also before destruction);
//   OnDestroy  - when the engine destroys the component (its object destroyed, its scene unloaded,
//                the world shut down); only for components that were awoken, unless the component
//                asks for it regardless (destroyHookWithoutAwake).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject* sceneObject() const { return _owner; }
    Transform* transform() const { return _owner->transform(); }
    const std::string& name() const { return _owner->name(); }
    const std::string& tag() const { return _owner->tag(); }
    bool CompareTag(std::string_view tag) const { return _owner->CompareTag(tag); }

    // The component's own switch; components that cannot be switched off ignore it.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy, with its enable hook run.
    bool isActiveAndEnabled() const { return _enableCalled; }
    // What lookups by type have learnt of the component's class (null before it is on an object).
    const ComponentType* componentType() const { return _type; }

    template <typename T>
    T* GetComponent() const {
        return _owner->GetComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        return _owner->GetComponents<T>();
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return _owner->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return _owner->GetComponentsInChildren<T>(includeInactive);
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return _owner->GetComponentInParent<T>(includeInactive);
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Whether SetEnabled(false) may switch the component off (the transform cannot be).
    virtual bool canBeDisabled() const { return true; }
    // Whether OnDestroy runs also when the component was never awoken (its object never active):
    // for components that exist to report the destruction. The other hooks keep their rule.
    virtual bool destroyHookWithoutAwake() const { return false; }

private:
    friend class World;
    friend class SceneObject;

    SceneObject* _owner = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
};

template <typename T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        const ComponentType* type = component->componentType();
        if (type != nullptr) {
            switch (type->Is<T>()) {
            case ComponentType::Answer::No:
                return nullptr;
            case ComponentType::Answer::Yes:
                if constexpr (std::is_base_of_v<Component, T>) {
                    return static_cast<T*>(component);
                } else {
                    return dynamic_cast<T*>(component);
                }
            case ComponentType::Answer::Unknown:
                break;
            }
        }
        T* match = dynamic_cast<T*>(component);
        if (type != nullptr) {
            type->Learn<T>(match != nullptr);
        }
        return match;
    }
}

} // namespace Engine
