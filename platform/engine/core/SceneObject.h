#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class Scene;
class World;

// An object of a scene: a name, an active flag, a layer, a tag, a transform and components. Created
// with Create (owned by its scene, or by its parent when it has one); destroyed with Engine::Destroy.
// Hold it through Ref<SceneObject> across frames.
class SceneObject final : public Object {
public:
    // A new active object at the root of the current world's active scene, or under parent (in the
    // parent's world).
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and all its parents.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs the enable / disable hooks of every component whose object changes its active state
    // (with the object's world current).
    void SetActive(bool value);

    // 0 to 31; layer names are kept by Layers.
    int layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform* transform() const { return _transform; }
    // The scene the object belongs to (its root's scene).
    Scene* scene() const;
    // The world the object belongs to (its scene's world).
    World& world() const;
    // Set while the engine is tearing the object down.
    bool isBeingDestroyed() const { return _beingDestroyed; }

    // Adds a new component of type T; its creation and enable hooks run at once when the object is
    // active, otherwise when it first becomes active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return AdoptComponent(std::move(component)) != nullptr ? raw : nullptr;
    }
    // Adds a component made elsewhere (for example by a registry of component types by name). Returns
    // nullptr (and logs) when the object is being destroyed.
    Component* AdoptComponent(std::unique_ptr<Component> component);

    // The first component that is a T, or nullptr.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Appends them to `out` instead, for code that keeps its list between calls.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    template <typename T>
    T* GetOrAddComponent();
    // Depth first, this object first; inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Appends them to `out` instead, for code that keeps its list between calls.
    template <typename T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;
    // This object first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t componentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components[index].get(); }

    // Direct children in sibling order and the parent (nullptr at the root).
    std::size_t childCount() const { return _children.size(); }
    SceneObject* GetChildObject(std::size_t index) const { return _children[index].get(); }
    SceneObject* parent() const { return _parent; }

private:
    friend class World;
    friend class Transform;
    friend class Scene;

    explicit SceneObject(std::string name);

    template <typename T, typename Out>
    void CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _beingDestroyed = false;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

// ---- component queries ----

// The component as a T, or nullptr; without a failed dynamic_cast once its class has met T (see
// ComponentType). Defined with Component.
template <typename T>
T* ComponentAs(Component* component);

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* match = ComponentAs<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    GetComponents<T>(result);
    return result;
}

template <typename T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components) {
        if (T* match = ComponentAs<T>(component.get())) {
            out.push_back(match);
        }
    }
}

template <typename T>
T* SceneObject::GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing != nullptr ? existing : AddComponent<T>();
}

template <typename T, typename Out>
void SceneObject::CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        if (T* match = ComponentAs<T>(component.get())) {
            out.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren<T>(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // Holds the first match only, so that the lookup makes no list.
    struct First {
        T* found = nullptr;
        void push_back(T* match) { found = match; }
        bool empty() const { return found == nullptr; }
    } first;
    CollectInChildren<T>(includeInactive, first, true);
    return first.found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren<T>(includeInactive, found, false);
    return found;
}

template <typename T>
void SceneObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    CollectInChildren<T>(includeInactive, out, false);
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* current = this; current != nullptr; current = current->_parent) {
        if (includeInactive || current->_activeInHierarchy) {
            if (T* match = current->GetComponent<T>()) {
                return match;
            }
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> result;
    for (const SceneObject* current = this; current != nullptr; current = current->_parent) {
        if (includeInactive || current->_activeInHierarchy) {
            for (T* match : current->GetComponents<T>()) {
                result.push_back(match);
            }
        }
    }
    return result;
}

} // namespace Engine
