#include "framework/kernel/contexts/PreProjectContext.h"

#include "framework/kernel/settings/GameCoreStartupSettings.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <stdexcept>
#include <string>

namespace OrvelCore::Game::Contexts {

Di::ContextEvent PreProjectContext::PreInstall;
Di::ContextEvent PreProjectContext::PostInstall;
Di::ContextEvent PreProjectContext::PreResolve;
Di::ContextEvent PreProjectContext::PostResolve;
bool PreProjectContext::ValidateOnNextRun = false;

namespace {

// The single instance; reads as null once its object is destroyed (the world ended).
Engine::Ref<PreProjectContext>& instanceRef() {
    static Engine::Ref<PreProjectContext> instance;
    return instance;
}

} // namespace

void PreProjectContext::Describe(Engine::ClassInfo<PreProjectContext, Di::Context>& c) {
    c.Name("PreProjectContext");
    c.Field("_editorReflectionBakingCoverageMode", &PreProjectContext::_editorReflectionBakingCoverageMode)
        .Field("_buildsReflectionBakingCoverageMode", &PreProjectContext::_buildsReflectionBakingCoverageMode)
        .Field("initializeRoutine", &PreProjectContext::initializeRoutine);
}

PreProjectContext::~PreProjectContext() {
    if (_projectPreInstallHandler != 0) {
        Di::ProjectContext::preInstall().Remove(_projectPreInstallHandler);
    }
}

PreProjectContext& PreProjectContext::instance() {
    if (PreProjectContext* existing = instanceRef().get()) {
        return *existing;
    }
    return Create();
}

bool PreProjectContext::HasInstance() {
    return instanceRef().get() != nullptr;
}

void PreProjectContext::InitializeOnLoad() {
    const auto* startup = GameSettings::GameCoreStartupSettings::def();
    if (startup != nullptr && startup->initializeOnLoadPreProjectContext) {
        Log::Info("[PreProjectContext] InitializeOnLoad");
        instance();
    }
}

PreProjectContext& PreProjectContext::Create() {
    Engine::World& world = Engine::World::current();
    if (!world.FindObjectsOfType<PreProjectContext>(true).empty()) {
        throw std::logic_error("Tried to create multiple instances of PreProjectContext!");
    }
    // The template under its name, else under its former name; only a missing one means a bare
    // context, one that is there must be read.
    Engine::AssetRef<Engine::Template> authored;
    std::string path;
    for (const char* candidate : {ResourcePath, ResourcePathOld}) {
        path = candidate;
        authored = Engine::Resources::Load<Engine::Template>(path);
        if (authored == nullptr && Engine::Resources::Exists(path)) {
            throw std::logic_error("The pre-project context template at resources path \"" + path +
                                   "\" can't be read");
        }
        if (authored != nullptr) {
            break;
        }
    }

    PreProjectContext* context = nullptr;
    {
        // The copy's creation hooks run only once the instance is known.
        Engine::World::ActivationBatch batch(world);
        if (authored == nullptr) {
            context = Engine::SceneObject::Create("PreProjectContext")->AddComponent<PreProjectContext>();
        } else {
            Engine::SceneObject* copy = Engine::Instantiate(*authored);
            context = copy != nullptr ? copy->GetComponent<PreProjectContext>() : nullptr;
            if (context == nullptr) {
                if (copy != nullptr) {
                    world.DestroyImmediate(copy);
                }
                throw std::logic_error("The template at resources path \"" + path +
                                       "\" has no PreProjectContext on its root");
            }
        }
        Engine::DontDestroyOnLoad(context->sceneObject());
        instanceRef() = context;
    }

    // Whatever the routine, the project context's pre-install initialises the pre-project context
    // first, so project objects always see its bindings (Initialize runs once).
    context->_projectPreInstallHandler =
        Di::ProjectContext::preInstall().Add([self = Engine::Ref<PreProjectContext>(context)] {
            if (PreProjectContext* live = self.get()) {
                live->Initialize();
            }
        });
    if (context->initializeRoutine == InitializeRoutine::OnInstantiate) {
        context->Initialize();
    }
    return *context;
}

void PreProjectContext::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    // The coverage modes choose the container platform's type analysis, which this container does
    // not have: they are kept as authored.
    ValidateOnNextRun = false;
    try {
        Run();
    } catch (...) {
        _installing = false;
        throw;
    }
    PostResolve.Raise();
}

Di::Container& PreProjectContext::container() {
    return Di::Container::root();
}

std::vector<Engine::SceneObject*> PreProjectContext::rootObjects() const {
    return {sceneObject()};
}

void PreProjectContext::OnBeforeInstall() {
    PreInstall.Raise();
    _installing = true;
}

void PreProjectContext::OnInstalled() {
    _installing = false;
    PostInstall.Raise();
    PreResolve.Raise();
}

void PreProjectContext::OnDestroy() {
    if (_projectPreInstallHandler != 0) {
        Di::ProjectContext::preInstall().Remove(_projectPreInstallHandler);
        _projectPreInstallHandler = 0;
    }
    if (hasRun()) {
        // The root container outlives this object: it no longer searches its tree.
        container().SetHierarchy(nullptr);
    }
    Context::OnDestroy();
}

} // namespace OrvelCore::Game::Contexts
