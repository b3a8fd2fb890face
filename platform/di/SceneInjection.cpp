/*
 * Walks an object tree and injects its components while tolerating that the injected code changes
 * the tree or ends the container. InjectObject handles one object, first its components and then
 * its children by recursion, working from lists of handles gathered beforehand. The container's
 * life record is passed down the recursion, and Usable checks it before each further step.
 */
#include "platform/di/SceneInjection.h"

#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

#include <memory>

#include <vector>

namespace Di {

namespace {

// False once a Construct has ended the container's context or destroyed the container.
bool Usable(const Container& container, const std::shared_ptr<const Engine::ObjectLife>& containerLife) {
    // The order matters: the life record is shared and outlives the container, so it is read
    // first, and disposed() is not called on a container that is gone.
    return containerLife->alive && !container.disposed();
}

void InjectObject(Container& container, Engine::SceneObject& object, const Engine::SceneObject* contextObject,
                  const std::shared_ptr<const Engine::ObjectLife>& containerLife) {
    if (&object != contextObject && object.GetComponent<Context>() != nullptr) {
        return;
    }
    // Tells after the injections whether the object itself survived them; the reference parameter
    // can't.
    const Engine::Ref<Engine::SceneObject> self(&object);
    // Gathered first, as handles: a Construct may add components or children, or destroy them.
    std::vector<Engine::Ref<IInjectable>> injectables;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Engine::Component* component = object.GetComponentAt(i);
        if (auto* injectable = Engine::ComponentAs<IInjectable>(component)) {
            injectables.emplace_back(injectable, component->life());
        }
    }
    for (const Engine::Ref<IInjectable>& injectable : injectables) {
        if (!Usable(container, containerLife)) {
            return;
        }
        if (injectable != nullptr) {
            container.InjectAsRegistered(*injectable);
        }
    }
    // A Construct may have destroyed this object, and reading its children would then touch freed
    // memory.
    if (self == nullptr) {
        return;
    }
    // Gathered after the components were injected, so children that a Construct added to this
    // object are visited too.
    std::vector<Engine::Ref<Engine::SceneObject>> children;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        children.emplace_back(object.GetChildObject(i));
    }
    for (const Engine::Ref<Engine::SceneObject>& child : children) {
        if (!Usable(container, containerLife)) {
            return;
        }
        if (Engine::SceneObject* alive = child.get()) {
            InjectObject(container, *alive, contextObject, containerLife);
        }
    }
}

} // namespace

void InjectHierarchy(Container& container, Engine::SceneObject& root,
                     const Engine::SceneObject* contextObject) {
    InjectObject(container, root, contextObject, container.life());
}

} // namespace Di
