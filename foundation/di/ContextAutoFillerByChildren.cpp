/*
 * Awake does the whole job: it gets the context through a cached lookup, picks the search root
 * from the authored fields, then adds what it finds.
 */
#include "foundation/di/ContextAutoFillerByChildren.h"

#include "platform/di/Installer.h"
#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::Misc {

void ContextAutoFillerByChildren::Describe(
    Engine::ClassInfo<ContextAutoFillerByChildren, Engine::Behaviour>& c) {
    c.Name("ContextAutoFillerByChildren").Field("_useContainer", &ContextAutoFillerByChildren::_useContainer);
    c.Field("_container", &ContextAutoFillerByChildren::_container);
    c.Field("_includeInactive", &ContextAutoFillerByChildren::_includeInactive);
}

Di::Context* ContextAutoFillerByChildren::context() {
    // The flag, not the pointer, marks the lookup as done, so a missing context is remembered as
    // null and not searched for again.
    if (!_contextLookedUp) {
        _contextLookedUp = true;
        _contextCached = GetComponent<Di::Context>();
    }
    return _contextCached;
}

void ContextAutoFillerByChildren::Awake() {
    Di::Context* target = context();
    if (target == nullptr || target->hasRun()) {
        return;
    }
    // With the flag set but no container assigned, the search falls back to this object.
    Engine::SceneObject* root =
        _useContainer && _container.get() != nullptr ? _container->sceneObject() : sceneObject();
    for (Di::IInstaller* installer : root->GetComponentsInChildren<Di::IInstaller>(_includeInactive)) {
        target->AddInstaller(*installer);
    }
}

} // namespace OrvelCore::Game::Misc
