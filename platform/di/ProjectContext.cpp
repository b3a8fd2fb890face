/*
 * Makes the project-wide context of the current engine world on demand and runs it. A service of
 * the world holds the handle to the context, while the set-up function and the two install events
 * are function-local statics shared by all worlds of the process. The set-up function therefore
 * has to be set before the first instance() call in a world. That call loads or makes the object,
 * records it, passes it to the set-up function and runs it; later calls return the recorded
 * context while it lives.
 */
#include "platform/di/ProjectContext.h"

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <stdexcept>

namespace Di {

namespace {

// The project context of one world: a service of the world, so each world has its own and it ends
// with it.
struct ProjectInstance {
    Engine::Ref<ProjectContext> context;
};

Engine::Ref<ProjectContext>& instanceRef() {
    return Engine::World::current().Service<ProjectInstance>().context;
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
    ProjectContext* context = nullptr;
    {
        // The copy's creation hooks wait until it is recorded, kept across loads and set up.
        Engine::World::ActivationBatch batch(Engine::World::current());
        const Engine::AssetRef<Engine::Template> authored =
            Engine::Resources::Load<Engine::Template>(resourcePath);
        // Only a missing template means a bare context; one that is there must be read.
        if (authored == nullptr && Engine::Resources::Exists(resourcePath)) {
            throw std::logic_error(std::string("The project context template at resources path \"") +
                                   resourcePath + "\" can't be read");
        }
        // The two branches differ in who supplies the component: a template must bring its own
        // ProjectContext, whereas the bare object gets one added below.
        Engine::SceneObject* object = authored != nullptr ? Engine::Instantiate(*authored)
                                                          : Engine::SceneObject::Create("ProjectContext");
        if (object == nullptr) {
            throw std::logic_error(std::string("The project context template at resources path \"") +
                                   resourcePath + "\" could not be instantiated");
        }
        context = object->GetComponent<ProjectContext>();
        if (authored == nullptr) {
            context = object->AddComponent<ProjectContext>();
        } else if (context == nullptr) {
            // The copy is destroyed before the throw and was not recorded yet, so hasInstance()
            // stays false and no stray object is left in the scene.
            Engine::World::current().DestroyImmediate(object);
            throw std::logic_error(std::string("The template at resources path \"") + resourcePath +
                                   "\" has no ProjectContext on its root");
        }
        Engine::DontDestroyOnLoad(object);
        // Recorded before the set-up function is called, so an instance() call made from inside it
        // finds this context and does not build a second one.
        instanceRef() = context;
        if (setUpFunction()) {
            setUpFunction()(*context);
        }
    }
    // Runs outside the block because the batch must end first: the hooks it held back then come
    // before the installers.
    context->Run();
    return *context;
}

bool ProjectContext::hasInstance() {
    Engine::World* world = Engine::World::currentOrNull();
    // Asking does not create a context: without a current world, a kept service or a living
    // context the answer is false.
    ProjectInstance* kept = world != nullptr ? world->FindService<ProjectInstance>() : nullptr;
    return kept != nullptr && kept->context.get() != nullptr;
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
    // Covers its own object's tree, not the other root objects of the scene that it is kept in.
    return {sceneObject()};
}

} // namespace Di
