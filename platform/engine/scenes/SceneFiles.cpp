/*
 * Turns a folder of JSON files into a scene source: a lookup checks just that the file exists, and
 * the filler it returns reads the file when the scene is activated.
 */
#include "platform/engine/scenes/SceneFiles.h"

#include <system_error>

#include "platform/engine/assets/SceneFile.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Engine::SceneManager {

void UseSceneFiles(std::filesystem::path folder) {
    SetSceneSource([folder = std::move(folder)](const std::string& name) -> std::optional<SceneFiller> {
        std::filesystem::path file = folder / (name + ".json");
        // With the error code overload, a path that can't be queried counts as no scene instead of
        // throwing.
        std::error_code error;
        if (name.empty() || !std::filesystem::is_regular_file(file, error)) {
            return std::nullopt;
        }
        return [file](Scene&) {
            // The scene being loaded is the active one while it is filled.
            auto roots =
                LoadSceneFile(file, [](std::string rootName) { return SceneObject::Create(rootName); });
            return roots.has_value();
        };
    });
}

} // namespace Engine::SceneManager
