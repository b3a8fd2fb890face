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
    std::string problem;
    const std::optional<Json> document = Json::TryParse(*content, &problem);
    if (!document) {
        Log::Error(Log::Format("{0}: {1}", fileName, problem));
        return std::nullopt;
    }
    const Json* objects = document->Find("objects");
    if (objects == nullptr || !objects->isArray()) {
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
