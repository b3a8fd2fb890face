/*
 * Lists a scene's roots as raw pointers in a fresh vector; the scene keeps ownership.
 */
#include "platform/engine/core/Scene.h"

namespace Engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> result;
    result.reserve(_roots.size());
    for (const auto& root : _roots) {
        result.push_back(root.get());
    }
    return result;
}

} // namespace Engine
