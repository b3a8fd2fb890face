#include "platform/di/ObjectContext.h"

#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace Di {

void ObjectContext::Describe(Engine::ClassInfo<ObjectContext, Context>& c) {
    c.Name("ObjectContext");
    c.Field("autoRun", &ObjectContext::autoRun);
}

Container& ObjectContext::container() {
    if (_container == nullptr) {
        _container = std::make_unique<Container>(name(), &FindParentContext()->container());
    }
    return *_container;
}

Context* ObjectContext::FindParentContext() const {
    if (Engine::SceneObject* parentObject = sceneObject()->parent()) {
        if (auto* above = parentObject->GetComponentInParent<Context>(true)) {
            return above;
        }
    }
    if (Engine::Scene* scene = sceneObject()->scene()) {
        std::vector<SceneContext*> sceneContexts = scene->FindObjectsOfType<SceneContext>(true);
        if (!sceneContexts.empty()) {
            return sceneContexts.front();
        }
    }
    return &ProjectContext::instance();
}

void ObjectContext::Awake() {
    if (!autoRun) {
        return;
    }
    // Below a context that has not run yet (a level put into a scene before its context runs), the
    // parent's bindings are not there: that context runs this one once it has started.
    Context* parent = FindParentContext();
    if (!parent->hasRun()) {
        _waitingForParent = true;
        return;
    }
    RunFromEngine();
}

void ObjectContext::RunAfterParent() {
    if (!_waitingForParent || hasRun()) {
        return;
    }
    _waitingForParent = false;
    RunFromEngine();
}

std::vector<Engine::SceneObject*> ObjectContext::rootObjects() const {
    return {sceneObject()};
}

} // namespace Di
