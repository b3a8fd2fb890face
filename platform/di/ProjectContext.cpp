#include "platform/di/ProjectContext.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Di {

namespace {

Engine::Ref<ProjectContext>& instanceRef() {
    static Engine::Ref<ProjectContext> instance;
    return instance;
}

std::function<void(ProjectContext&)>& setUpFunction() {
    static std::function<void(ProjectContext&)> setUp;
    return setUp;
}

} // namespace

ProjectContext& ProjectContext::instance() {
    if (ProjectContext* existing = instanceRef().get()) {
        return *existing;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("ProjectContext");
    Engine::DontDestroyOnLoad(object);
    ProjectContext* context = object->AddComponent<ProjectContext>();
    instanceRef() = context;
    if (setUpFunction()) {
        setUpFunction()(*context);
    }
    context->Run();
    return *context;
}

bool ProjectContext::hasInstance() {
    return instanceRef().get() != nullptr;
}

void ProjectContext::SetSetUp(std::function<void(ProjectContext&)> setUp) {
    setUpFunction() = std::move(setUp);
}

ContextEvent& ProjectContext::preInstall() {
    static ContextEvent event;
    return event;
}

ContextEvent& ProjectContext::postInstall() {
    static ContextEvent event;
    return event;
}

Container& ProjectContext::container() {
    if (_container == nullptr) {
        _container = std::make_unique<Container>("ProjectContext", &Container::root());
    }
    return *_container;
}

std::vector<Engine::SceneObject*> ProjectContext::rootObjects() const {
    return {sceneObject()};
}

} // namespace Di
