/*
 * Gives a scene its own container below the project context's and, with autoRun on, runs the
 * context when its object wakes.
 */
#include "platform/di/SceneContext.h"

#include "platform/di/ProjectContext.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace Di {

void SceneContext::Describe(Engine::ClassInfo<SceneContext, Context>& c) {
    c.Name("SceneContext");
    c.Field("autoRun", &SceneContext::autoRun);
}

Container& SceneContext::container() {
    // Made on first request. Asking for the parent container calls ProjectContext::instance(),
    // which creates and runs the project context if this world has none yet.
    if (_container == nullptr) {
        Engine::Scene* scene = sceneObject()->scene();
        _container = std::make_unique<Container>(scene != nullptr ? scene->name() : name(),
                                                 &ProjectContext::instance().container());
    }
    return *_container;
}

void SceneContext::Awake() {
    if (autoRun) {
        RunFromEngine();
    }
}

std::vector<Engine::SceneObject*> SceneContext::rootObjects() const {
    Engine::Scene* scene = sceneObject()->scene();
    // Without a scene the context covers just its own object.
    return scene != nullptr ? scene->rootObjects() : std::vector<Engine::SceneObject*>{sceneObject()};
}

} // namespace Di
