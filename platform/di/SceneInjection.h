#pragma once

namespace Engine {
class SceneObject;
}

namespace Di {

class Container;

// Injects every IInjectable component of the tree, inactive objects included, in hierarchy order:
// an object's components in order, then its children depth first. The subtree of an object that
// carries a context, other than the object of the context that injects (contextObject), is left to
// that context. A component or object destroyed by a Construct before its turn is skipped; the
// injection stops when a Construct ends the container's context or destroys the container.
void InjectHierarchy(Container& container, Engine::SceneObject& root,
                     const Engine::SceneObject* contextObject = nullptr);

} // namespace Di
