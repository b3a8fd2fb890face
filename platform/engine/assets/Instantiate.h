#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <cstddef>

namespace Engine {

class Transform;

// A live copy of a template, or of an existing object tree, under parent (at the root of the active
// scene when parent is nullptr), named exactly like the original. Local placement, active states,
// layers, tags, components with their enabled flags and authored fields are copied; references
// inside the original tree point to the copy's counterparts, references out of it stay as they are.
// The creation and enable hooks run once the whole copy is built, in the engine's order.
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

// A copy of the component's object; gives the copy's counterpart of the component.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
    const SceneObject& owner = *original.sceneObject();
    std::size_t rank = 0;
    for (const T* sibling : owner.GetComponents<T>()) {
        if (sibling == &original) {
            break;
        }
        ++rank;
    }
    SceneObject* copy = Instantiate(owner, parent);
    const std::vector<T*> copies = copy != nullptr ? copy->GetComponents<T>() : std::vector<T*>{};
    return rank < copies.size() ? copies[rank] : nullptr;
}

// A template whose root carries a T: authored as the template's path, instantiated as that T.
template <typename T>
requires std::is_base_of_v<Component, T>
class TemplateOf {
public:
    TemplateOf() = default;
    explicit TemplateOf(Template* source)
        : _template(source) {}

    Template* get() const { return _template.get(); }
    explicit operator bool() const { return _template.get() != nullptr; }
    bool operator==(std::nullptr_t) const { return _template.get() == nullptr; }

    // The new copy's T; nullptr (logged, and the copy destroyed) when the template's root has none.
    T* Instantiate(Transform* parent = nullptr) const;

private:
    AssetRef<Template> _template;
};

void DestroyFailedInstance(SceneObject& instance);

template <typename T>
requires std::is_base_of_v<Component, T> T* TemplateOf<T>::Instantiate(Transform* parent) const {
    Template* source = _template.get();
    if (source == nullptr) {
        return nullptr;
    }
    SceneObject* instance = Engine::Instantiate(*source, parent);
    if (instance == nullptr) {
        return nullptr;
    }
    T* component = instance->GetComponent<T>();
    if (component == nullptr) {
        Log::Error(
            Log::Format("Template {0} has no {1} on its root", source->file(), DescribeType(typeid(T))));
        DestroyFailedInstance(*instance);
    }
    return component;
}

template <typename T>
struct FieldCodec<TemplateOf<T>> {
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, TemplateOf<T>& value, ReadContext& context) {
        AssetRef<Template> source;
        if (!FieldCodec<AssetRef<Template>>::Read(json, source, context)) {
            return false;
        }
        value = TemplateOf<T>(source.get());
        return true;
    }
    static Json Write(const TemplateOf<T>& value, WriteContext& context) {
        return FieldCodecDetail::WriteReference(value.get(), context);
    }
};

} // namespace Engine
