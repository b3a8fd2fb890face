#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"

#include <cstddef>

namespace OrvelCore::Game::Configs {

// A template whose root carries a T, authored as the template's path (or null). T may be a component
// class that a higher layer defines: only Instantiate needs it complete.
template <typename T>
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(Engine::Template* source)
        : _template(source) {}

    Engine::Template* get() const { return _template.get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // A new copy's T; nullptr when there is no template or its root has no T (logged).
    T* Instantiate(Engine::Transform* parent = nullptr) const {
        return Engine::TemplateOf<T>(get()).Instantiate(parent);
    }

private:
    Engine::AssetRef<Engine::Template> _template;
};

} // namespace OrvelCore::Game::Configs

template <typename T>
struct Engine::FieldCodec<OrvelCore::Game::Configs::TemplateRef<T>> {
    static constexpr bool holdsAssets = true;
    static bool Read(const Json& json, OrvelCore::Game::Configs::TemplateRef<T>& value,
                     ReadContext& context) {
        AssetRef<Template> source;
        if (!FieldCodec<AssetRef<Template>>::Read(json, source, context)) {
            return false;
        }
        value = OrvelCore::Game::Configs::TemplateRef<T>(source.get());
        return true;
    }
    static Json Write(const OrvelCore::Game::Configs::TemplateRef<T>& value, WriteContext& context) {
        return FieldCodecDetail::WriteReference(value.get(), context);
    }
};
