/*
 * Finds or makes the root object that serves as a named group.
 */
#include "platform/di/TransformGroup.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Di {

Engine::Transform* TransformGroup(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    // The first root with the name wins, so equal names share one group.
    for (Engine::SceneObject* root : Engine::World::current().activeScene().rootObjects()) {
        if (root->name() == name) {
            return root->transform();
        }
    }
    return Engine::SceneObject::Create(name)->transform();
}

} // namespace Di
