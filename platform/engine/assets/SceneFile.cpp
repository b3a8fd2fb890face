#include "platform/engine/assets/SceneFile.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/log/Log.h"

namespace Engine {

std::optional<std::vector<SceneObject*>> LoadSceneFile(const std::filesystem::path& file,
                                                       const ObjectTreeReader::RootCreator& createRoot) {
    const std::string fileName = file.string();
    const std::optional<std::string> content = ReadWholeFile(file);
    if (!content) {
        Log::Error(Log::Format("Scene file {0} can't be read", fileName));
        return std::nullopt;
    }
    Json document;
    try {
        document = Json::parse(*content);
    } catch (const Json::exception& error) {
        Log::Error(Log::Format("{0}: not valid JSON: {1}", fileName, error.what()));
        return std::nullopt;
    }
    if (IsNestedDeeperThan(document, maxJsonDepth)) {
        Log::Error(Log::Format("{0}: nested more than {1} levels deep", fileName, maxJsonDepth));
        return std::nullopt;
    }
    const auto objects = document.is_object() ? document.find("objects") : document.end();
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        Log::Error(Log::Format("{0}: a scene file must be {\"objects\": [...]}", fileName));
        return std::nullopt;
    }
    std::vector<SceneObject*> roots;
    ObjectTreeReader reader(fileName);
    for (const Json& description : *objects) {
        if (SceneObject* root = reader.Add(description, createRoot)) {
            roots.push_back(root);
        }
    }
    reader.Finish();
    return roots;
}

} // namespace Engine
