/*
 * Builds a tree of scene objects from its JSON description in two passes. Add creates the objects,
 * their transforms and components, records every id and sets the component fields aside; Finish
 * then reads those fields, when references can point anywhere in the tree, and releases the
 * activation batch. Placed templates are built by a nested reader with ids of its own. Every Add
 * must come before Finish, which does its work only once. Most problems are logged with their
 * object path and skipped, so the rest of the tree still loads.
 */
#include "platform/engine/assets/ObjectTreeReader.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

#include <algorithm>

namespace Engine {

// A component whose fields wait for Finish. The fields are a copy, so the description may be gone
// by then, and the Ref shows whether the component was destroyed in the meantime.
struct ObjectTreeReader::PendingComponent {
    Ref<Component> component;
    const ComponentRegistry::Entry* entry;
    Json fields; // null when the description has none
    std::string objectPath;
};

// Holds an activation batch on the world that is current when the reader is constructed, so that
// world must be chosen first.
class ObjectTreeReader::Batch {
public:
    Batch()
        : _batch(World::current()) {}

private:
    World::ActivationBatch _batch;
};

namespace {

const Json* Member(const Json& object, const char* name) {
    return object.Find(name);
}

} // namespace

ObjectTreeReader::ObjectTreeReader(std::string file, ReadContext::ExternalResolver externals)
    : _context(std::move(file))
    , _batch(std::make_unique<Batch>()) {
    // The lookup happens when a reference is read, so it sees ids registered after construction.
    // It captures this, which ties the resolver to this one reader object.
    _context.SetResolvers(
        [this](long long id) -> Object* {
            const auto found = _ids.find(id);
            return found != _ids.end() ? found->second : nullptr;
        },
        std::move(externals));
}

// A reader dropped without Finish still reads the waiting fields and releases its batch.
ObjectTreeReader::~ObjectTreeReader() {
    if (!_finished) {
        Finish();
    }
}

SceneObject* ObjectTreeReader::Add(const Json& description, Transform* parent) {
    return Add(description,
               [parent](std::string name) { return SceneObject::Create(std::move(name), parent); });
}

SceneObject* ObjectTreeReader::Add(const Json& description, const RootCreator& createRoot) {
    // The empty parent path makes the root's own name the start of every object path.
    return Build(description, "", createRoot);
}

// Builds one object and, by recursion, its children. It gives nullptr only when the description
// isn't an object or create returns nothing; other problems are logged and the object is kept.
SceneObject* ObjectTreeReader::Build(const Json& description, const std::string& parentPath,
                                     const std::function<SceneObject*(std::string)>& create) {
    _context.SetComponent("");
    if (!description.isObject()) {
        // The object has no name yet, so the error is placed at its parent.
        _context.SetObject(parentPath);
        _context.Error("an object description must be a JSON object, found " + DescribeJson(description));
        return nullptr;
    }
    // Kept when the name is missing or not a text: the problem is logged, but the object and its
    // children are still built.
    std::string name = "New Object";
    const Json* nameJson = Member(description, "name");
    if (nameJson == nullptr || !nameJson->isString()) {
        _context.SetObject(parentPath);
        _context.Error("an object needs a \"name\" text");
    } else {
        name = nameJson->get<std::string>();
    }
    // Used in messages: a child "Wheel" of "Car" is reported as "Car/Wheel".
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    _context.SetObject(path);

    SceneObject* object = create(name);
    if (object == nullptr) {
        return nullptr;
    }
    RegisterId(description, *object);

    // Applies the simple properties. Those handled before or after this loop are only recognised
    // here, so that they aren't reported as unknown.
    for (const auto& [key, value] : description.members()) {
        FieldScope scope(_context, key);
        if (key == "active") {
            bool active = true;
            if (FieldCodec<bool>::Read(value, active, _context)) {
                object->SetActive(active);
            }
        } else if (key == "layer") {
            if (value.isString()) {
                const int layer = World::current().layers().NameToLayer(value.get<std::string>());
                if (layer < 0) {
                    _context.Error("unknown layer name " + DescribeJson(value));
                } else {
                    object->SetLayer(layer);
                }
            } else if (value.isInteger() && value.get<long long>() >= 0 &&
                       value.get<long long>() < Layers::kCount) {
                object->SetLayer(value.get<int>());
            } else {
                _context.Error("expected a layer index 0 to 31 or a layer name, found " +
                               DescribeJson(value));
            }
        } else if (key == "tag") {
            std::string tag;
            if (FieldCodec<std::string>::Read(value, tag, _context)) {
                object->SetTag(std::move(tag));
            }
        } else if (key != "name" && key != "id" && key != "transform" && key != "components" &&
                   key != "children") {
            _context.Error("unknown object property");
        }
    }
    // The object's own placement and components come before its children, so Finish also reads a
    // parent's fields before those of its children.
    ReadTransform(description, *object);
    ReadComponents(description, *object, path);

    if (const Json* children = Member(description, "children")) {
        if (!children->isArray()) {
            FieldScope scope(_context, "children");
            _context.Error("expected a list of objects, found " + DescribeJson(*children));
        } else {
            Transform* parent = object->transform();
            for (std::size_t index = 0; index < children->size(); ++index) {
                const Json& child = (*children)[index];
                // An entry with "template" places another file's tree here; anything else is a
                // child described in place, and Build reports it if it isn't an object.
                if (child.isObject() && Member(child, "template") != nullptr) {
                    FieldScope scope(_context, "children");
                    FieldScope item(_context, index);
                    PlaceChildTemplate(child, *parent);
                } else {
                    Build(child, path, [parent](std::string childName) {
                        return SceneObject::Create(std::move(childName), parent);
                    });
                }
                // Building the child left its path in the context; without this, later errors of
                // this object would name the child.
                _context.SetObject(path);
            }
        }
    }
    return object;
}

// Places a copy of another template under parent, then applies the entry's own name, transform and
// id to the copy's root. Needs an entry that is an object with a "template" member, as Build has
// checked.
void ObjectTreeReader::PlaceChildTemplate(const Json& entry, Transform& parent) {
    _context.SetComponent("");
    const Json* path = Member(entry, "template");
    const Json* name = Member(entry, "name");
    bool wellFormed = path->isString() && (name == nullptr || name->isString());
    // One unexpected key makes the whole entry malformed, and then nothing is placed.
    for (const auto& [key, value] : entry.members()) {
        wellFormed = wellFormed && (key == "template" || key == "name" || key == "transform" || key == "id");
    }
    if (!wellFormed) {
        _context.Error("a placed template is {\"template\": \"<asset path>\"} with an optional \"name\", "
                       "\"transform\" and \"id\", found " +
                       DescribeJson(entry));
        return;
    }
    const std::string assetPath = path->get<std::string>();
    const AssetRef<Template> source = Assets::Load<Template>(assetPath);
    if (source == nullptr) {
        _context.Error("the placed template \"" + assetPath + "\" can't be loaded");
        return;
    }
    // Stops endless nesting. If A places B and B places A, the reader for B has A in _placing and
    // refuses it; a template that places itself directly matches the current file. Using one
    // template for several siblings is fine, because _placing holds only the chain of files above.
    if (source->file() == _context.file() ||
        std::find(_placing.begin(), _placing.end(), source->file()) != _placing.end()) {
        _context.Error("the placed template \"" + assetPath + "\" places itself");
        return;
    }
    // A separate reader gives the template its own ids, so they can't clash with this file's or
    // with those of another copy, and its errors name the template's file.
    ObjectTreeReader reader(source->file());
    reader._placing = _placing;
    reader._placing.push_back(_context.file());
    SceneObject* root = reader.Add(source->root(), &parent);
    reader.Finish();
    if (root != nullptr) {
        if (name != nullptr) {
            root->SetName(name->get<std::string>());
        }
        // Runs after the template's own transform, so only the given parts replace it: an entry
        // with just "rotation" keeps the template's position and scale.
        ReadTransform(entry, *root);
        // The copy's root object under an id of this file, for references to the placed copy.
        RegisterId(entry, *root);
    }
}

// Sets the local position, rotation and scale that are present. Each starts from the current value
// and is stored only when it reads without a mismatch.
void ObjectTreeReader::ReadTransform(const Json& description, SceneObject& object) {
    const Json* placement = Member(description, "transform");
    if (placement == nullptr) {
        return;
    }
    FieldScope scope(_context, "transform");
    if (!placement->isObject()) {
        _context.Error("expected {\"position\", \"rotation\", \"scale\"}, found " + DescribeJson(*placement));
        return;
    }
    Transform& transform = *object.transform();
    for (const auto& [key, value] : placement->members()) {
        FieldScope field(_context, key);
        if (key == "position") {
            Vector3 position = transform.localPosition();
            if (FieldCodec<Vector3>::Read(value, position, _context)) {
                transform.SetLocalPosition(position);
            }
        } else if (key == "rotation") {
            Quaternion rotation = transform.localRotation();
            if (FieldCodec<Quaternion>::Read(value, rotation, _context)) {
                transform.SetLocalRotation(rotation);
            }
        } else if (key == "scale") {
            Vector3 scale = transform.localScale();
            if (FieldCodec<Vector3>::Read(value, scale, _context)) {
                transform.SetLocalScale(scale);
            }
        } else {
            _context.Error("unknown transform property");
        }
    }
}

// Creates the components in list order and applies everything but their fields. An entry with a
// missing or unknown type is logged and skipped, and the ones after it are still added.
void ObjectTreeReader::ReadComponents(const Json& description, SceneObject& object, const std::string& path) {
    const Json* components = Member(description, "components");
    if (components == nullptr) {
        return;
    }
    FieldScope scope(_context, "components");
    if (!components->isArray()) {
        _context.Error("expected a list of components, found " + DescribeJson(*components));
        return;
    }
    for (std::size_t index = 0; index < components->size(); ++index) {
        const Json& component = (*components)[index];
        FieldScope item(_context, index);
        const Json* type = component.isObject() ? Member(component, "type") : nullptr;
        if (type == nullptr || !type->isString()) {
            _context.Error("a component needs a \"type\" text");
            continue;
        }
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type->get<std::string>());
        if (entry == nullptr) {
            _context.Error("unknown component type " + DescribeJson(*type));
            continue;
        }
        std::unique_ptr<Component> made = entry->create();
        // File defaults go in before any field is read, so values given in the file win over them.
        entry->applyFileDefaults(*made);
        Component* added = object.AdoptComponent(std::move(made));
        // The object didn't take the component, so there is nothing to register or to fill later.
        if (added == nullptr) {
            continue;
        }
        RegisterId(component, *added);
        for (const auto& [key, value] : component.members()) {
            if (key == "enabled") {
                FieldScope field(_context, key);
                bool enabled = true;
                if (FieldCodec<bool>::Read(value, enabled, _context)) {
                    added->SetEnabled(enabled);
                }
            } else if (key != "type" && key != "id" && key != "fields") {
                FieldScope field(_context, key);
                _context.Error("unknown component property");
            }
        }
        const Json* fields = Member(component, "fields");
        // The fields wait because they may refer to ids of objects and components that come later
        // in the description.
        _pending.push_back(
            PendingComponent{Ref<Component>(added), entry, fields != nullptr ? Json(*fields) : Json(), path});
    }
}

// Objects and components share one set of ids. When an id is used twice, the first owner keeps it:
// if 7 is given to an object and then to a component, references to 7 find the object.
void ObjectTreeReader::RegisterId(const Json& description, Object& target) {
    const Json* id = Member(description, "id");
    if (id == nullptr) {
        return;
    }
    FieldScope scope(_context, "id");
    if (!id->isInteger()) {
        _context.Error("expected a whole number, found " + DescribeJson(*id));
        return;
    }
    if (!_ids.emplace(id->get<long long>(), &target).second) {
        _context.Error("id " + DescribeJson(*id) + " is used twice in this file");
    }
}

// Reads the waiting fields and gives the number of errors this reader has logged, those from Add
// included. Further calls only return that number.
int ObjectTreeReader::Finish() {
    if (_finished) {
        return _context.errorCount();
    }
    _finished = true;
    for (const PendingComponent& pending : _pending) {
        Component* component = pending.component.get();
        const Json* fields = &pending.fields;
        // Skips components destroyed since Add and those whose description had no fields.
        if (component == nullptr || fields->isNull()) {
            continue;
        }
        // The context still names the last object built, so the place is set again for each
        // component.
        _context.SetObject(pending.objectPath);
        _context.SetComponent(pending.entry->name);
        if (!fields->isObject()) {
            FieldScope scope(_context, "fields");
            _context.Error("expected an object of fields, found " + DescribeJson(*fields));
            continue;
        }
        pending.entry->readFields(*fields, *component, _context);
    }
    _pending.clear();
    // Ends the batch only after all fields are read, so the creation and enable hooks it holds
    // back find the components filled in.
    _batch.reset();
    return _context.errorCount();
}

} // namespace Engine
