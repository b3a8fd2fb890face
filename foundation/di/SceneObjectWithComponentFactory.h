#pragma once

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

#include <string>
#include <type_traits>
#include <utility>

namespace OrvelCore::Tools::ContainerAddons {

// The container's factory of a T from a name: a new scene object with that name carrying a new T,
// injected from the factory's container.
template <typename T>
class SceneObjectWithComponentFactory : public Di::IFactory<T, std::string> {
public:
    static_assert(std::is_base_of_v<Engine::Component, T>, "the factory makes components");

    T* Create(std::string name) override {
        T* component = Engine::SceneObject::Create(std::move(name))->template AddComponent<T>();
        _container->Inject(*component);
        return component;
    }

    static void Describe(Engine::ClassInfo<SceneObjectWithComponentFactory>& c) {
        c.Inject("_container", &SceneObjectWithComponentFactory::_container);
    }

private:
    Di::Container* _container = nullptr;
};

} // namespace OrvelCore::Tools::ContainerAddons
