/*
 * Offers scene handling as free functions that act on World::current(). Requests to register,
 * find, load or unload a scene go to that world's SceneLoading, while the active scene and the
 * scene lookups come from the world itself. The current world is asked for anew on each call, so
 * the same call can reach another world once the current one changes.
 */
#include "platform/engine/scenes/SceneManager.h"

#include "platform/engine/core/World.h"
#include "platform/engine/scenes/SceneLoading.h"
#include "platform/log/Log.h"

namespace Engine::SceneManager {

namespace {
SceneLoading& loading() {
    return World::current().sceneLoading();
}
} // namespace

void RegisterScene(std::string name, SceneFiller filler) {
    loading().Register(std::move(name), std::move(filler));
}

void SetSceneSource(std::function<std::optional<SceneFiller>(const std::string& name)> source) {
    loading().SetSource(std::move(source));
}

bool HasScene(const std::string& name) {
    return loading().Find(name).has_value();
}

AsyncOperation LoadScene(const std::string& name, LoadSceneMode mode) {
    // Immediate still means queued: the scene is filled when an end-of-frame pass reaches it, not
    // during this call, but without the stop at progress 0.9.
    return loading().Load(name, mode, true);
}

AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return loading().Load(name, mode, false);
}

AsyncOperation UnloadSceneAsync(Scene& scene) {
    return loading().Unload(scene);
}

AsyncOperation UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        Log::Error(Log::Format("Scene '{0}' can't be unloaded: it is not loaded.", name));
        return {};
    }
    return loading().Unload(*scene);
}

Scene& GetActiveScene() {
    return World::current().activeScene();
}
bool SetActiveScene(Scene& scene) {
    return World::current().SetActiveScene(scene);
}
Scene* GetSceneByName(const std::string& name) {
    return World::current().GetSceneByName(name);
}
std::size_t sceneCount() {
    return World::current().sceneCount();
}
Scene& GetSceneAt(std::size_t index) {
    return World::current().GetSceneAt(index);
}

} // namespace Engine::SceneManager
