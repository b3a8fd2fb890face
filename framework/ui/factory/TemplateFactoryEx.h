#pragma once

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <stdexcept>
#include <string>

namespace OrvelCore::Game::UI {

namespace TemplateFactoryDetail {

// A copy of the template under parent with every component injected; its T, or nullptr when its root
// has none (logged, the copy destroyed). Throws std::logic_error naming T for a missing template.
template <typename T>
T* InstantiateInjected(Di::Container& container, Engine::Template* source, Engine::Transform* parent,
                       const char* factory) {
    if (source == nullptr) {
        throw std::logic_error(std::string(factory) + "<" + Engine::DescribeType(typeid(T)) +
                               ">: the template is not set");
    }
    Engine::SceneObject* copy = Engine::Instantiate(*source, parent);
    if (copy == nullptr) {
        return nullptr;
    }
    Di::InjectHierarchy(container, *copy);
    T* component = copy->alive() ? copy->GetComponent<T>() : nullptr;
    if (component == nullptr && copy->alive()) {
        Log::Error(Log::Format("Template {0} has no {1} on its root", source->file(),
                               Engine::DescribeType(typeid(T))));
        Engine::World::current().Destroy(copy);
    }
    return component;
}

} // namespace TemplateFactoryDetail

// Makes injected copies of templates under a parent: the container's factory of (template, parent)
// to T.
template <typename T>
class TemplateFactoryEx : public Di::IFactory<T, Engine::Template*, Engine::Transform*> {
public:
    Di::Container* container = nullptr;

    T* Create(Engine::Template* source, Engine::Transform* parent) override {
        return TemplateFactoryDetail::InstantiateInjected<T>(*container, source, parent, "TemplateFactoryEx");
    }

    static void Describe(Engine::ClassInfo<TemplateFactoryEx>& c) {
        c.Inject("container", &TemplateFactoryEx::container);
    }
};

// The same at the root of the active scene: the factory of a template to T.
template <typename T>
class TemplateFactorySelf : public Di::IFactory<T, Engine::Template*> {
public:
    Di::Container* container = nullptr;

    T* Create(Engine::Template* source) override {
        return TemplateFactoryDetail::InstantiateInjected<T>(*container, source, nullptr,
                                                             "TemplateFactorySelf");
    }

    static void Describe(Engine::ClassInfo<TemplateFactorySelf>& c) {
        c.Inject("container", &TemplateFactorySelf::container);
    }
};

} // namespace OrvelCore::Game::UI
