/*
 * Turns a live object tree into JSON in two passes. The first numbers the objects and components
 * depth first; the second walks the tree in the same order and writes each object's description,
 * looking numbers up through the context's callback. Both passes share the id table, which has to
 * be complete and sorted before the second begins.
 */
#include "platform/engine/assets/ObjectTreeWriter.h"

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace Engine {

ObjectTreeWriter::ObjectTreeWriter(std::vector<Object*>* externals)
    : _externals(externals) {}

Json ObjectTreeWriter::Write(const SceneObject& root) {
    // Drops the numbers of an earlier call, so each Write starts again from 1.
    _ids.clear();
    AssignIds(root);
    // Sorted by address for the binary search below; the pairs were added in tree order.
    std::sort(_ids.begin(), _ids.end());
    WriteContext context(
        [this](const Object* target) -> std::optional<long long> {
            // A transform is written as its object: the reader gives a transform field the object's.
            if (const auto* transform = dynamic_cast<const Transform*>(target)) {
                target = transform->sceneObject();
            }
            const auto found =
                std::lower_bound(_ids.begin(), _ids.end(), std::make_pair(target, 0LL),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
            if (found != _ids.end() && found->first == target) {
                return found->second;
            }
            return std::nullopt;
        },
        _externals);
    return Describe(root, context);
}

void ObjectTreeWriter::AssignIds(const SceneObject& object) {
    // The size before the insertion gives the number: a root with a transform and two other
    // components takes 1, 2 and 3, and its first child takes 4. Transforms get none, since they
    // are looked up as their object.
    _ids.emplace_back(&object, static_cast<long long>(_ids.size() + 1));
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (dynamic_cast<const Transform*>(component) == nullptr) {
            _ids.emplace_back(component, static_cast<long long>(_ids.size() + 1));
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        AssignIds(*object.GetChildObject(i));
    }
}

Json ObjectTreeWriter::Describe(const SceneObject& object, WriteContext& context) {
    Json description = Json::MakeObject();
    description["name"] = object.name();
    // Has a value here, because AssignIds has numbered every object of the tree.
    description["id"] = *context.LocalId(&object);
    description["active"] = object.activeSelf();
    description["layer"] = object.layer();
    description["tag"] = object.tag();
    const Transform& transform = *object.transform();
    description["transform"] = Json{
        {"position", FieldCodec<Vector3>::Write(transform.localPosition(), context)},
        {"rotation", FieldCodec<Quaternion>::Write(transform.localRotation(), context)},
        {"scale", FieldCodec<Vector3>::Write(transform.localScale(), context)},
    };

    Json components = Json::MakeArray();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (dynamic_cast<const Transform*>(component) != nullptr) {
            continue;
        }
        // Looked up by the most derived class, the one writeFields casts to. A component left out
        // here has already used up a number, so the ids written can have gaps.
        const ComponentRegistry::Entry* entry = ComponentRegistry::FindFor(*component);
        if (entry == nullptr) {
            Log::Error(Log::Format("Object {0}: component of class {1} is not registered and is left out",
                                   object.name(), DescribeType(typeid(*component))));
            continue;
        }
        Json item{{"type", entry->name}, {"id", *context.LocalId(component)}};
        // Only the disabled state is written; enabled components leave the key out.
        if (!component->enabled()) {
            item["enabled"] = false;
        }
        item["fields"] = entry->writeFields(*component, context);
        components.PushBack(std::move(item));
    }
    description["components"] = std::move(components);

    Json children = Json::MakeArray();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        children.PushBack(Describe(*object.GetChildObject(i), context));
    }
    description["children"] = std::move(children);
    return description;
}

} // namespace Engine
