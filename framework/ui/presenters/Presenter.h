#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

#include <type_traits>

namespace OrvelCore::Game::UI {

// How a presenter holds what it is given: engine objects (views in a scene) by a reference that
// reads null once they are destroyed, everything else by pointer.
template <typename T>
using PresenterMember = std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>, T*>;

// Connects models to views: a scene controller (it needs the running level) whose model, view and
// controller are filled by the container before Construct. The members are read by the presenter
// itself; the container sets them through the declarations below.
class Presenter : public Controllers::ControllerInternal {
public:
    static void Describe(Engine::ClassInfo<Presenter, Controllers::ControllerInternal>&) {}
};

template <typename TModel>
class PresenterM : public Presenter {
public:
    static void Describe(Engine::ClassInfo<PresenterM, Presenter>& c) {
        c.Inject("model", &PresenterM::model);
    }

    PresenterMember<TModel> model{};
};

template <typename TModel, typename TView>
class PresenterMV : public Presenter {
public:
    static void Describe(Engine::ClassInfo<PresenterMV, Presenter>& c) {
        c.Inject("model", &PresenterMV::model).Inject("view", &PresenterMV::view);
    }

    PresenterMember<TModel> model{};
    PresenterMember<TView> view{};
};

// The controller is held under the name view.
template <typename TModel, typename TController>
class PresenterMC : public Presenter {
public:
    static void Describe(Engine::ClassInfo<PresenterMC, Presenter>& c) {
        c.Inject("model", &PresenterMC::model).Inject("view", &PresenterMC::view);
    }

    PresenterMember<TModel> model{};
    PresenterMember<TController> view{};
};

template <typename TModel, typename TView, typename TController>
class PresenterMVC : public Presenter {
public:
    static void Describe(Engine::ClassInfo<PresenterMVC, Presenter>& c) {
        c.Inject("model", &PresenterMVC::model)
            .Inject("view", &PresenterMVC::view)
            .Inject("controller", &PresenterMVC::controller);
    }

    PresenterMember<TModel> model{};
    PresenterMember<TView> view{};
    PresenterMember<TController> controller{};
};

} // namespace OrvelCore::Game::UI
