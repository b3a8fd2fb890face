#pragma once

#include <filesystem>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace App {

// The scene the program opens without --scene: the first slice of the game as it will look (sky,
// fog, sun and shadows, the sea, two raft tiles and a tree, the castaway standing and swimming,
// floating logs, a buy platform with its pop-up and the HUD), made of the game's templates and UI.
std::filesystem::path SliceScenePath();

// Sets what the slice's file cannot say: the animator parameters that show the second castaway
// swimming. Given the slice's roots as loaded.
void PoseSlice(const std::vector<Engine::SceneObject*>& roots);

} // namespace App
