#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Di {

class Container;

// Components of a scene that its context hands out without an installer naming them: the nearest
// context over the binding's object binds each listed component as one shared instance, before its
// installers run, bindings in hierarchy order and each binding's components in list order.
class SceneBinding : public Engine::Component {
public:
    // How each component is bound: as its own registered class, as every interface that class
    // declares, or as both.
    enum class BindType { Self, AllInterfaces, AllInterfacesAndSelf };

    std::vector<Engine::Ref<Engine::Component>> components;
    BindType bindType = BindType::Self;
    // The id the bindings are made under; empty: none.
    std::string identifier;

    static void Describe(Engine::ClassInfo<SceneBinding, Engine::Component>& c) {
        c.Name("SceneBinding")
            .Field("components", &SceneBinding::components)
            .Field("bindType", &SceneBinding::bindType)
            .Field("identifier", &SceneBinding::identifier);
    }

    // Binds the components into the context's container; covered holds the objects the context
    // covers. An entry that is empty (its component is gone or was never found), lies outside the
    // context, is of a class nobody registered or, bound by its interfaces, declares none, is logged
    // as an error naming the scene, the binding's object and the entry, and skipped.
    void Bind(Container& container, const std::unordered_set<const Engine::SceneObject*>& covered) const;

private:
    void BindOne(Container& container, std::size_t entry, Engine::Component& component) const;
    void Report(std::size_t entry, std::string_view problem) const;
};

} // namespace Di

template <>
struct Engine::EnumNames<Di::SceneBinding::BindType> {
    static constexpr std::pair<Di::SceneBinding::BindType, std::string_view> values[] = {
        {Di::SceneBinding::BindType::Self, "Self"},
        {Di::SceneBinding::BindType::AllInterfaces, "AllInterfaces"},
        {Di::SceneBinding::BindType::AllInterfacesAndSelf, "AllInterfacesAndSelf"},
    };
};
