/*
 * Makes live copies by running a JSON description through an ObjectTreeReader: a template already
 * has one, while an existing object tree is first written to one. The destination world is made
 * current before the reader is constructed, because the reader opens its activation batch on the
 * current world.
 */
#include "platform/engine/assets/Instantiate.h"

#include "platform/engine/assets/ObjectTreeReader.h"
#include "platform/engine/assets/ObjectTreeWriter.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Engine {

namespace {

// The world the copy goes to: the parent's, else the current one.
World& DestinationOf(const Transform* parent) {
    return parent != nullptr ? parent->sceneObject()->world() : World::current();
}

} // namespace

SceneObject* Instantiate(const Template& original, Transform* parent) {
    World::CurrentScope scope(DestinationOf(parent));
    SceneObject* instance = nullptr;
    {
        ObjectTreeReader reader(original.file());
        instance = reader.Add(original.root(), parent);
        reader.Finish();
    }
    return instance;
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
    World::CurrentScope scope(DestinationOf(parent));
    // Declared before the reader, whose resolver refers to it until Finish has read the fields.
    std::vector<Object*> externals;
    // The description is complete before anything is created, so a copy placed inside the original
    // isn't copied into itself.
    const Json description = ObjectTreeWriter(&externals).Write(original);
    ObjectTreeReader reader("copy of " + original.name(), [&externals](std::size_t index) -> Object* {
        return index < externals.size() ? externals[index] : nullptr;
    });
    SceneObject* instance = reader.Add(description, parent);
    reader.Finish();
    return instance;
}

void DestroyFailedInstance(SceneObject& instance) {
    instance.world().Destroy(&instance);
}

} // namespace Engine
