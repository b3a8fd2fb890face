#include "platform/engine/assets/SceneFile.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/Template.h"
#include "platform/log/Log.h"

#include <string>

namespace Engine {

namespace {

// A copy of the template a root entry {"template": "<asset path>"} names, made by createRoot; its
// ids are its own. Its hooks wait for the scene's: the scene reader's batch is still open.
SceneObject* PlaceTemplate(const std::string& fileName, const Json& entry,
                           const ObjectTreeReader::RootCreator& createRoot) {
    const Json* path = entry.Find("template");
    if (!path->isString() || entry.size() != 1) {
        Log::Error(fileName + ": a placed template is {\"template\": \"<asset path>\"}, found " +
                   DescribeJson(entry));
        return nullptr;
    }
    const std::string assetPath = path->get<std::string>();
    const AssetRef<Template> source = Assets::Load<Template>(assetPath);
    if (source == nullptr) {
        Log::Error(fileName + ": the placed template \"" + assetPath + "\" can't be loaded");
        return nullptr;
    }
    ObjectTreeReader reader(source->file());
    SceneObject* root = reader.Add(source->root(), createRoot);
    reader.Finish();
    return root;
}

} // namespace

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
        SceneObject* root = description.isObject() && description.Find("template") != nullptr
                                ? PlaceTemplate(fileName, description, createRoot)
                                : reader.Add(description, createRoot);
        if (root != nullptr) {
            roots.push_back(root);
        }
    }
    reader.Finish();
    return roots;
}

} // namespace Engine
