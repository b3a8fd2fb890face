/*
 * Binds the scene's effect stack and, if asked to, a pool for each suitable effect template found
 * in resources. Templates are judged by reading their stored data, so nothing is instantiated to
 * find out whether one qualifies. The pools reach only the stack, which can tell them apart by the
 * name each was given.
 */
#include "framework/kernel/installers/OrvelCoreVFXStackInstaller.h"

#include "framework/kernel/controllers/VfxStack.h"
#include "framework/kernel/installers/BindingKinds.h"
#include "platform/di/PoolBinder.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"

#include <string>

namespace OrvelCore::Game::Installers::SceneContext {

namespace {

// Whether the template's root object carries the component class of that registered name.
bool RootCarries(const Engine::Template& source, std::string_view typeName) {
    // A template with no component list, or with entries that are not well formed, counts as not
    // carrying the class; it raises no error.
    const Engine::Json* components = source.root().Find("components");
    if (components == nullptr || !components->isArray()) {
        return false;
    }
    for (const Engine::Json& component : *components) {
        const Engine::Json* type = component.isObject() ? component.Find("type") : nullptr;
        if (type != nullptr && type->isString() && type->get<std::string>() == typeName) {
            return true;
        }
    }
    return false;
}

// The result becomes the pool's id. If the root has no name stored as a string, the template's own
// name is used.
std::string RootName(const Engine::Template& source) {
    const Engine::Json* name = source.root().Find("name");
    return name != nullptr && name->isString() ? name->get<std::string>() : source.name();
}

} // namespace

void OrvelCoreVFXStackInstaller::Describe(
    Engine::ClassInfo<OrvelCoreVFXStackInstaller, Engine::Behaviour>& c) {
    c.Name("OrvelCoreVFXStackInstaller");
    c.Field("_bindAllFromResources", &OrvelCoreVFXStackInstaller::_bindAllFromResources);
}

void OrvelCoreVFXStackInstaller::InstallBindings(Di::Container& container) {
    using Controllers::VfxStack;
    BindSharedLazy<VfxStack>(container);
    // The stack itself is bound either way; the flag decides only about the pools.
    if (!_bindAllFromResources) {
        return;
    }
    for (const Engine::AssetRef<Engine::Template>& effect :
         Engine::Resources::LoadAll<Engine::Template>(ResourcesFolder)) {
        if (!RootCarries(*effect, "ParticleSystemMemoryPoolItem")) {
            continue;
        }
        // These pools all have the same type, so the name argument is what distinguishes them.
        Di::BindMemoryPool<VfxStack::Pool>(container)
            .WithInitialSize(0)
            .WithArguments(RootName(*effect))
            .FromComponentInNewCopyOf(*effect)
            .UnderTransformGroup(ResourcesFolder)
            .WhenInjectedInto<VfxStack>();
    }
}

} // namespace OrvelCore::Game::Installers::SceneContext
