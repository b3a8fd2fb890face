#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

#include <string_view>

namespace OrvelCore::Tools::SceneObjectExtensions {

// The object's T, or a new one.
template <typename T>
T* GetOrAddComponent(Engine::SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

// True when the reference was given an object that the engine has destroyed since; false for an
// empty reference and for a live object.
template <typename T>
bool IsDestroyed(const Engine::Ref<T>& object) {
    return object.isDestroyed();
}

// Destroys the object (for a component: its object) at the end of the frame, as the game is always
// running here; nothing for nullptr.
void DestroySceneObject(Engine::SceneObject* object);
void DestroySceneObject(Engine::Component* component);
// Destroys the component alone, with the same timing.
void DestroyComponent(Engine::Component* component);

// Sets the layer on the object and every descendant, parents before children. A name is turned into
// its layer index first.
void SetLayerRecursively(Engine::SceneObject& object, int layer);
void SetLayerRecursively(Engine::SceneObject& object, std::string_view layerName);

} // namespace OrvelCore::Tools::SceneObjectExtensions
