#pragma once

#include "platform/engine/assets/ObjectTreeReader.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

class SceneObject;

// Fills a scene from its data file, {"objects": [...root object descriptions...]} (the object format
// of ObjectTreeReader; ids are shared by the whole file). A root entry {"template": "<asset path>"}
// places a copy of that template instead, optionally renamed ("name") and placed ("transform", read as
// an object's); its ids are its own; one that can't be loaded is logged and left out. Each root is made
// by createRoot, which puts it into the scene being loaded. Hooks run once every root is built.
// Nothing when the file is missing or is not such a file (logged); malformed parts inside are logged
// and skipped.
std::optional<std::vector<SceneObject*>> LoadSceneFile(const std::filesystem::path& file,
                                                       const ObjectTreeReader::RootCreator& createRoot);

} // namespace Engine
