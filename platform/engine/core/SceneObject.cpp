/*
 * Builds each scene object around a transform, then hands it to the world, which takes ownership
 * and is told of added components and activity changes. The scene and world are read by climbing
 * to the root, so an object must be attached before either is asked for.
 */
#include "platform/engine/core/SceneObject.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace Engine {

SceneObject::SceneObject(std::string name)
    : _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    // Owner and type are filled in by hand because AdoptComponent would call world(), which needs
    // an object already attached to a scene.
    _transform->_owner = this;
    _transform->_type = &ComponentType::Of(typeid(Transform));
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then the components (the transform last).
    _children.clear();
    while (!_components.empty()) {
        _components.pop_back();
    }
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    World& world = parent != nullptr ? parent->sceneObject()->world() : World::current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    SceneObject* parentObject = parent != nullptr ? parent->sceneObject() : nullptr;
    if (parentObject != nullptr && parentObject->_beingDestroyed) {
        Log::Error(Log::Format("Scene object '{0}' is created at the root: its parent is being destroyed.",
                               raw->_name));
        parentObject = nullptr;
    }
    world.Attach(std::move(object), parentObject, &world.activeScene());
    // Set before the world hears of the transform, so a child made under an inactive parent
    // already reads as inactive.
    raw->_activeInHierarchy = parentObject == nullptr || parentObject->_activeInHierarchy;
    world.OnComponentAdded(*raw->_transform);
    return raw;
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value || _beingDestroyed) {
        return;
    }
    _activeSelf = value;
    world().OnHierarchyChanged(*this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error(Log::Format("A layer must be in 0..31, got {0}.", layer));
        return;
    }
    _layer = layer;
}

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    // Only the root's _scene is consulted, so a child's own field plays no part here.
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return root->_scene;
}

World& SceneObject::world() const {
    return scene()->world();
}

Component* SceneObject::AdoptComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) {
        return nullptr;
    }
    // A refused component dies with the unique_ptr argument, so callers must go by the returned
    // pointer.
    if (_beingDestroyed || !alive()) {
        Log::Error(Log::Format("Cannot add a component to '{0}': it is being destroyed.", _name));
        return nullptr;
    }
    if (component->_owner != nullptr) {
        Log::Error("A component can belong to one scene object only.");
        return nullptr;
    }
    Component* raw = component.get();
    raw->_owner = this;
    // typeid on the dereferenced pointer yields the most derived class, not Component.
    raw->_type = &ComponentType::Of(typeid(*raw));
    _components.push_back(std::move(component));
    world().OnComponentAdded(*raw);
    return raw;
}

} // namespace Engine
