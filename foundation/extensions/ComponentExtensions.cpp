/*
 * Finds or adds a component whose class is known only at run time. The object's own components are
 * searched first and the registry is asked only on a miss, so an existing component of an
 * unregistered class is still returned without an error.
 */
#include "foundation/extensions/ComponentExtensions.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/log/Log.h"

namespace OrvelCore::Tools::ComponentExtensions {

Engine::Component* GetOrAddComponent(Engine::Component& component, std::type_index type) {
    Engine::SceneObject& object = *component.sceneObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Engine::Component* existing = object.GetComponentAt(i);
        // typeid of the dereferenced pointer gives the component's real class, so a component
        // derived from the wanted class is passed over.
        if (std::type_index(typeid(*existing)) == type) {
            return existing;
        }
    }
    const Engine::ComponentRegistry::Entry* entry = Engine::ComponentRegistry::Find(type);
    if (entry == nullptr) {
        Log::Error(Log::Format("Component class {0} is not registered and can't be added",
                               Engine::DescribeType(type)));
        return nullptr;
    }
    return object.AdoptComponent(entry->create());
}

} // namespace OrvelCore::Tools::ComponentExtensions
