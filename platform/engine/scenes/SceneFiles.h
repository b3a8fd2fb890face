#pragma once

#include <filesystem>

namespace Engine::SceneManager {

// Makes the scene files of a folder the scene source: the scene "<name>" is built from
// "<folder>/<name>.json" (the scene file format of LoadSceneFile). A name without a file is no scene.
void UseSceneFiles(std::filesystem::path folder);

} // namespace Engine::SceneManager
