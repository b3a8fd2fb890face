#include "platform/di/SceneInjection.h"

#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

#include <vector>

namespace Di {

namespace {

void InjectObject(Container& container, Engine::SceneObject& object,
                  const Engine::SceneObject* contextObject) {
    if (&object != contextObject && object.GetComponent<Context>() != nullptr) {
        return;
    }
    // Gathered first: a Construct may add components or children.
    std::vector<IInjectable*> injectables;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* injectable = dynamic_cast<IInjectable*>(object.GetComponentAt(i))) {
            injectables.push_back(injectable);
        }
    }
    for (IInjectable* injectable : injectables) {
        injectable->InjectFrom(container);
    }
    std::vector<Engine::SceneObject*> children;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        children.push_back(object.GetChildObject(i));
    }
    for (Engine::SceneObject* child : children) {
        InjectObject(container, *child, contextObject);
    }
}

} // namespace

void InjectHierarchy(Container& container, Engine::SceneObject& root,
                     const Engine::SceneObject* contextObject) {
    InjectObject(container, root, contextObject);
}

} // namespace Di
