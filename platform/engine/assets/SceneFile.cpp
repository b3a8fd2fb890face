/*
 * Reads a scene's JSON and builds its roots one after another, each either described in place or
 * copied from a template. One reader stays open over the whole file, while each placed template is
 * read by a second, short-lived reader within that span. Fields of the scene's own objects are
 * read when the outer reader finishes, after all roots exist, so a reference may point to a later
 * root.
 */
#include "platform/engine/assets/SceneFile.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <string>

namespace Engine {

namespace {

// A copy of the template a root entry {"template": "<asset path>", "name": ..., "transform": {...}}
// names, made by createRoot, renamed and placed as the entry says (name and transform are optional;
// the transform is read as an object's); its ids are its own. Its hooks wait for the scene's: the
// scene reader's batch is still open.
SceneObject* PlaceTemplate(const std::string& fileName, const Json& entry,
                           const ObjectTreeReader::RootCreator& createRoot, ObjectTreeReader& sceneReader) {
    const Json* path = entry.Find("template");
    const Json* name = entry.Find("name");
    bool wellFormed = path->isString() && (name == nullptr || name->isString());
    // Any other key rejects the entry, even "id", which a template placed as a child may have.
    for (const auto& [key, value] : entry.members()) {
        wellFormed = wellFormed && (key == "template" || key == "name" || key == "transform");
    }
    if (!wellFormed) {
        Log::Error(fileName +
                   ": a placed template is {\"template\": \"<asset path>\"} with an optional \"name\" "
                   "and \"transform\", found " +
                   DescribeJson(entry));
        return nullptr;
    }
    const std::string assetPath = path->get<std::string>();
    const AssetRef<Template> source = Assets::Load<Template>(assetPath);
    if (source == nullptr) {
        Log::Error(fileName + ": the placed template \"" + assetPath + "\" can't be loaded");
        return nullptr;
    }
    // A reader of its own keeps the template's ids apart from the scene's and logs errors under
    // the template's file.
    ObjectTreeReader reader(source->file());
    SceneObject* root = reader.Add(source->root(), createRoot);
    reader.Finish();
    if (root != nullptr) {
        // Renamed and placed before the scene reader finishes, so the hooks already see the final
        // name and position.
        if (name != nullptr) {
            root->SetName(name->get<std::string>());
        }
        sceneReader.ReadTransform(entry, *root);
    }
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
    // An empty array is valid and gives an empty list, not nullopt.
    const Json* objects = document->Find("objects");
    if (objects == nullptr || !objects->isArray()) {
        Log::Error(Log::Format("{0}: a scene file must be {\"objects\": [...]}", fileName));
        return std::nullopt;
    }
    std::vector<SceneObject*> roots;
    // Has to exist before the first template is placed: its open batch is what holds back the
    // copies' hooks.
    ObjectTreeReader reader(fileName);
    for (const Json& description : *objects) {
        // An entry that isn't an object goes to Add, which logs it and gives nullptr.
        SceneObject* root = description.isObject() && description.Find("template") != nullptr
                                ? PlaceTemplate(fileName, description, createRoot, reader)
                                : reader.Add(description, createRoot);
        if (root != nullptr) {
            roots.push_back(root);
        }
    }
    reader.Finish();
    return roots;
}

} // namespace Engine
