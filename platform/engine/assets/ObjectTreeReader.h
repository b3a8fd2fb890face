#pragma once

#include "platform/engine/assets/FieldContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
class Transform;

// Builds live object trees from their JSON description. One object is
//
//   {"name": "Raft", "active": true, "layer": 0 or "Water", "tag": "Untagged", "id": 1,
//    "transform": {"position": [x, y, z], "rotation": [x, y, z, w] or Euler [x, y, z],
//                  "scale": [x, y, z]},
//    "components": [{"type": "Mover", "id": 2, "enabled": true, "fields": {"_speed": 2.5,
//                    "_target": {"ref": 1}}}],
//    "children": [ ...objects... ]}
//
// where only "name" is required. Ids are numbers unique within the file; {"ref": id} fields refer to
// them (an object id given to a component field means that object's first component of the field's
// type). Every tree added is built with its fields read before any creation hook runs; the hooks
// then run, in the engine's order, when Finish is called. Malformed parts are logged with the file,
// the object path and the field, and skipped: a bad or absent field keeps its default (the code's,
// or the one its type gives files), an unknown component type is left out, a malformed child
// object is left out.
//
// A child may instead be a placed template, {"template": "<asset path>"} with an optional "name",
// "transform" and "id": a copy of that template is made as the child, as scene files place their
// roots (its ids are its own; the "id" names the copy's root object in this file); a template that
// can't be loaded, a malformed entry or a template that places
// itself is logged and left out.
class ObjectTreeReader {
public:
    using RootCreator = std::function<SceneObject*(std::string name)>;

    explicit ObjectTreeReader(std::string file, ReadContext::ExternalResolver externals = {});
    ~ObjectTreeReader();
    ObjectTreeReader(const ObjectTreeReader&) = delete;
    ObjectTreeReader& operator=(const ObjectTreeReader&) = delete;

    // Creates the tree under parent (at the root of the active scene when nullptr), or through the
    // creator; gives nullptr (logged) when the description is not an object.
    SceneObject* Add(const Json& description, Transform* parent);
    SceneObject* Add(const Json& description, const RootCreator& createRoot);

    // Reads every component's fields, then lets the creation and enable hooks run. Returns the number
    // of errors logged while reading.
    int Finish();

    // Places the object as the description's "transform" says (nothing without one); errors are
    // logged under this reader's file.
    void ReadTransform(const Json& description, SceneObject& object);

private:
    struct PendingComponent;
    class Batch;

    SceneObject* Build(const Json& description, const std::string& parentPath,
                       const std::function<SceneObject*(std::string)>& create);
    void ReadComponents(const Json& description, SceneObject& object, const std::string& path);
    void PlaceChildTemplate(const Json& entry, Transform& parent);
    void RegisterId(const Json& description, Object& target);

    ReadContext _context;
    std::map<long long, Object*> _ids;
    std::vector<PendingComponent> _pending;
    std::unique_ptr<Batch> _batch;
    // The files of the templates being read around this reader's tree, outermost first.
    std::vector<std::string> _placing;
    bool _finished = false;
};

} // namespace Engine
