/*
 * Destroys objects and components and sets layers over a whole tree. The three public destroy
 * functions end in DestroyByTiming, which ignores nullptr and picks deferred or immediate
 * destruction by whether the application is playing.
 */
#include "foundation/extensions/SceneObjectExtensions.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/core/World.h"

namespace OrvelCore::Tools::SceneObjectExtensions {

namespace {

void DestroyByTiming(Engine::Object* target) {
    if (target == nullptr) {
        return;
    }
    if (Engine::Application::isPlaying()) {
        Engine::Destroy(target);
    } else {
        Engine::DestroyImmediate(target);
    }
}

} // namespace

void DestroySceneObject(Engine::SceneObject* object) {
    DestroyByTiming(object);
}

void DestroySceneObject(Engine::Component* component) {
    // The null test comes first because the component is dereferenced to reach its object; a null
    // component becomes a null target, which DestroyByTiming drops.
    DestroyByTiming(component != nullptr ? component->sceneObject() : nullptr);
}

void DestroyComponent(Engine::Component* component) {
    DestroyByTiming(component);
}

void SetLayerRecursively(Engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        SetLayerRecursively(*object.GetChildObject(i), layer);
    }
}

void SetLayerRecursively(Engine::SceneObject& object, std::string_view layerName) {
    // The name is looked up once, in the object's own world, and the recursion then carries only
    // the index.
    SetLayerRecursively(object, object.world().layers().NameToLayer(layerName));
}

} // namespace OrvelCore::Tools::SceneObjectExtensions
