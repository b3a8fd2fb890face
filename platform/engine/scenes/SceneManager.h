#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/core/Scene.h"
#include "platform/engine/scenes/AsyncOperation.h"

namespace Engine {

enum class LoadSceneMode {
    // The new scene replaces every loaded scene (the objects kept across loads stay).
    Single,
    // The new scene joins the loaded ones.
    Additive,
};

// Builds a scene's objects into the scene given (objects created by the filler go to that scene);
// returns false when the scene cannot be built.
using SceneFiller = std::function<bool(Scene& scene)>;

// Named scenes of the current world: where their contents come from, loading, unloading and the
// active scene. Loads and unloads take effect at the end of a frame (never in the middle of frame
// code), one operation at a time in request order.
namespace SceneManager {

// A scene known by name, built by code (tests, tools) - looked up before the scene source.
void RegisterScene(std::string name, SceneFiller filler);
// Where the other scenes come from (for example data files in the resources folder): given a name,
// a filler, or nothing when there is no such scene.
void SetSceneSource(std::function<std::optional<SceneFiller>(const std::string& name)> source);
bool HasScene(const std::string& name);

// Loads at the end of the current frame. Returns the operation (empty, with an error logged, for an
// unknown name).
AsyncOperation LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
// Loads over frames: progress 0.9 at the end of the frame of the request, activation at the end of
// the next frame it is allowed in.
AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
// Destroys the scene's objects and removes it at the end of the frame. The last loaded scene cannot
// be unloaded (empty operation, error logged).
AsyncOperation UnloadSceneAsync(Scene& scene);
AsyncOperation UnloadSceneAsync(const std::string& name);

Scene& GetActiveScene();
bool SetActiveScene(Scene& scene);
// The first loaded scene of that name, or nullptr.
Scene* GetSceneByName(const std::string& name);
std::size_t sceneCount();
Scene& GetSceneAt(std::size_t index);

} // namespace SceneManager
} // namespace Engine
