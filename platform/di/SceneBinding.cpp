/*
 * Turns the components listed on a scene object into single, eager bindings of a container. Bind
 * checks that an entry still has a component and that the context covers it, then BindOne looks up
 * the class in the component registry and adds the contracts that bindType selects. A faulty entry
 * goes to Report and the loop carries on, so it doesn't keep the entries after it from being
 * bound.
 */
#include "platform/di/SceneBinding.h"

#include "platform/di/Container.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <memory>
#include <string>

namespace Di {

namespace {

// "Root/Child/Object", for finding the object in its file.
std::string PathOf(const Engine::SceneObject& object) {
    // Built from the object upwards: "Door" below "Room" below "Level" grows from "Door" to
    // "Room/Door" to "Level/Room/Door".
    std::string path = object.name();
    for (const Engine::SceneObject* above = object.parent(); above != nullptr; above = above->parent()) {
        path = above->name() + "/" + path;
    }
    return path;
}

} // namespace

void SceneBinding::Bind(Container& container,
                        const std::unordered_set<const Engine::SceneObject*>& covered) const {
    for (std::size_t entry = 0; entry < components.size(); ++entry) {
        Engine::Component* component = components[entry].get();
        if (component == nullptr) {
            Report(entry, "lists no component");
        } else if (!covered.contains(component->sceneObject())) {
            Report(entry, "lists a component of " + PathOf(*component->sceneObject()) +
                              ", which lies outside its context");
        } else {
            BindOne(container, entry, *component);
        }
    }
}

void SceneBinding::BindOne(Container& container, std::size_t entry, Engine::Component& component) const {
    const Engine::ComponentRegistry::Entry* registered = Engine::ComponentRegistry::FindFor(component);
    if (registered == nullptr) {
        Report(entry, "lists a component of a class that is not registered");
        return;
    }
    const std::vector<Engine::ClassContract>& contracts = registered->contracts();
    const bool self = bindType != BindType::AllInterfaces;
    const bool interfaces = bindType != BindType::Self;
    // The first contract is the class itself, so fewer than two means no interfaces. This is
    // tested before AddBinding, so a skipped entry leaves no empty binding behind.
    if (!self && contracts.size() < 2) {
        Report(entry, "binds " + registered->name + " by its interfaces, but it declares none");
        return;
    }
    Binding& binding = container.AddBinding();
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        // With the contracts Door, IOpen and ILock, Self takes index 0, AllInterfaces takes 1 and
        // 2, and AllInterfacesAndSelf takes all three.
        if ((i == 0 && self) || (i > 0 && interfaces)) {
            container.AddContract(binding,
                                  Contract{contracts[i].type, contracts[i].name, contracts[i].fromBase});
        }
    }
    binding.id = identifier;
    binding.scope = Scope::Single;
    binding.eager = true;
    binding.concreteName = registered->typeName;
    // Holds a handle, not a pointer, because the component may be destroyed between binding and
    // creation. The shared_ptr aliases an empty one, so it has no ownership and deletes nothing:
    // the component's lifetime stays with the scene.
    binding.create = [found = Engine::Ref<Engine::Component>(&component)](Container& owner,
                                                                          Binding& made) -> void* {
        // Gone since: AdoptInstance reports the binding's source as giving no object.
        return owner.AdoptInstance<Engine::Component>(
            made, std::shared_ptr<Engine::Component>(std::shared_ptr<Engine::Component>(), found.get()));
    };
}

void SceneBinding::Report(std::size_t entry, std::string_view problem) const {
    const Engine::Scene* scene = sceneObject()->scene();
    Log::Error(Log::Format("SceneBinding on {0} in scene '{1}': entry {2} of components {3}; it is skipped",
                           PathOf(*sceneObject()), scene != nullptr ? scene->name() : std::string("none"),
                           entry, problem));
}

} // namespace Di
