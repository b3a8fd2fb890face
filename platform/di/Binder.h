#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/di/ResolveError.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// The fluent configuration of one binding:
//
//     container.Bind<IPauseController, PauseController>().To<PauseController>().AsSingle().NonLazy();
//     container.Bind<SignalHub>().WithId("Project").FromInstance(projectHub);
//     container.Bind<Level>().FromMethod([](Di::Container&) { return std::make_shared<Level>(); });
//
// A binding is transient and lazy until told otherwise. A binding of one concrete class needs no
// source: it makes new objects of that class (components excepted: they come from the component
// sources, on scene objects). Bindings of existing objects are shared and created at start.
namespace Di {

// ---- the copy sources' steps, used by the binders below ----

// The first T (inactive objects included) of a new copy; a copy without one is a set-up fault.
template <typename T>
T* ComponentOfCopy(const Container& owner, Engine::SceneObject* copy) {
    T* component = copy == nullptr ? nullptr : copy->GetComponentInChildren<T>(true);
    if (component == nullptr) {
        throw ResolveError("The copy made for " + TypeName<T>() + " in context '" + owner.name() +
                           "' has no such component");
    }
    return component;
}

// Injects the copy's behaviours, and its T also when T is not an injectable behaviour.
template <typename T>
void InjectCopy(Container& owner, Engine::SceneObject& copy, T& component) {
    InjectHierarchy(owner, copy);
    if constexpr (!std::is_base_of_v<IInjectable, T>) {
        owner.Inject(component);
    }
}

template <typename T>
void* InjectedComponentOfCopy(Container& owner, Binding& binding, Engine::SceneObject* copy) {
    T* component = ComponentOfCopy<T>(owner, copy);
    void* concrete = owner.AdoptInstance<T>(binding, std::shared_ptr<T>(std::shared_ptr<T>(), component));
    InjectCopy(owner, *copy, *component);
    return concrete;
}

// A function making a copy of a template or object tree that may be gone by the time it runs.
template <typename TOriginal>
std::function<Engine::SceneObject*()> CopyMaker(Engine::Ref<TOriginal> original, Engine::Transform* parent) {
    return [original = std::move(original), parentRef = Engine::Ref<Engine::Transform>(parent),
            hasParent = parent != nullptr]() -> Engine::SceneObject* {
        if (original.get() == nullptr || (hasParent && parentRef.get() == nullptr)) {
            return nullptr;
        }
        return Engine::Instantiate(*original.get(), parentRef.get());
    };
}

// The options every binding has, whatever its source.
template <typename Derived>
class BindingOptions {
public:
    BindingOptions(Container& container, Binding& binding)
        : _container(container)
        , _binding(binding) {}

    // One shared object for every contract of the binding.
    Derived& AsSingle() {
        _binding.scope = Scope::Single;
        return self();
    }

    // A new object for each request.
    Derived& AsTransient() {
        _binding.scope = Scope::Transient;
        return self();
    }

    // Created when the container starts, whether asked for or not.
    Derived& NonLazy() {
        _binding.eager = true;
        return self();
    }

    // Created on first request.
    Derived& Lazy() {
        _binding.eager = false;
        return self();
    }

    Derived& WithId(std::string id) {
        _binding.id = std::move(id);
        return self();
    }

    // Served only to the injected members of TConsumer (of exactly that class).
    template <typename TConsumer>
    Derived& WhenInjectedInto() {
        _binding.onlyConsumer = TypeIdOf<TConsumer>();
        return self();
    }

    // The place of the object's Initialize among the context's initialisables (ascending; default 0).
    Derived& WithInitializationOrder(int order) {
        _binding.initializationOrder = order;
        return self();
    }

    Binding& binding() const { return _binding; }
    Container& container() const { return _container; }

protected:
    Derived& self() { return static_cast<Derived&>(*this); }

    template <typename TConcrete, typename... Contracts>
    void SetConcrete() {
        static_assert(
            ((std::is_same_v<Contracts, TConcrete> || std::is_base_of_v<Contracts, TConcrete>)&&...),
            "the bound class does not derive from every contract of the binding");
        (SetCast<Contracts, TConcrete>(), ...);
        _binding.concreteName = &TypeName<TConcrete>;
    }

    template <typename TContract, typename TConcrete>
    void SetCast() {
        for (Contract& contract : _binding.contracts) {
            if (contract.type == TypeIdOf<TContract>()) {
                contract.cast = &CastConcrete<TContract, TConcrete>;
            }
        }
    }

    Container& _container;
    Binding& _binding;
};

// A binding whose objects are new instances of T, injected and constructed.
template <typename T>
class ConcreteBinder : public BindingOptions<ConcreteBinder<T>> {
public:
    using BindingOptions<ConcreteBinder<T>>::BindingOptions;

    // Constructor arguments; each new object gets copies of them.
    template <typename... Arguments>
    ConcreteBinder& WithArguments(Arguments... arguments) {
        this->_binding.create = [stored = std::make_tuple(std::move(arguments)...)](Container& owner,
                                                                                    Binding& binding) {
            auto object =
                std::apply([](const auto&... values) { return std::make_shared<T>(values...); }, stored);
            return owner.CreateInjected<T>(binding, std::move(object));
        };
        return *this;
    }

    // A new T component on a new scene object of that name (at the root of the active scene),
    // injected. The scene graph owns it.
    ConcreteBinder& FromNewComponentOnNewSceneObject(std::string objectName) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "the bound class is not a component");
        this->_binding.create = [objectName = std::move(objectName)](Container& owner, Binding& binding) {
            T* component = Engine::SceneObject::Create(objectName)->template AddComponent<T>();
            return owner.CreateInjected<T>(binding, std::shared_ptr<T>(std::shared_ptr<T>(), component));
        };
        return *this;
    }

    // The first T (inactive objects included) in a new copy that makeCopy makes (for example of a
    // template); every injectable behaviour of the copy is injected. The scene graph owns it.
    ConcreteBinder& FromComponentInNewCopy(std::function<Engine::SceneObject*()> makeCopy) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "the bound class is not a component");
        this->_binding.create = [makeCopy = std::move(makeCopy)](Container& owner, Binding& binding) {
            return InjectedComponentOfCopy<T>(owner, binding, makeCopy());
        };
        return *this;
    }

    // The first T of a new copy of the template under parent (the active scene's root when none).
    ConcreteBinder& FromComponentInNewCopyOf(Engine::Template& original,
                                             Engine::Transform* parent = nullptr) {
        return FromComponentInNewCopy(CopyMaker(Engine::Ref<Engine::Template>(&original), parent));
    }

    // The first T of a new copy of an existing object tree under parent.
    ConcreteBinder& FromComponentInNewCopyOf(Engine::SceneObject& original,
                                             Engine::Transform* parent = nullptr) {
        return FromComponentInNewCopy(CopyMaker(Engine::Ref<Engine::SceneObject>(&original), parent));
    }

    // The first T found in the container's hierarchy (Container::hierarchyRoots), taken as it is:
    // the scene's context injects its behaviours itself.
    ConcreteBinder& FromComponentInHierarchy(bool includeInactive = false) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "the bound class is not a component");
        this->_binding.create = [includeInactive](Container& owner, Binding& binding) {
            for (Engine::SceneObject* root : owner.hierarchyRoots()) {
                if (T* found = root->template GetComponentInChildren<T>(includeInactive)) {
                    return owner.AdoptInstance<T>(binding, std::shared_ptr<T>(std::shared_ptr<T>(), found));
                }
            }
            throw ResolveError("No " + TypeName<T>() + " found in the hierarchy of context '" + owner.name() +
                               "'");
        };
        return *this;
    }

    // Sets the default source: new instances made with the parameterless constructor, when T has
    // one; otherwise the binding has no source until WithArguments.
    void SetNewInstanceSource() {
        // A component lives on a scene object: it needs one of the component sources.
        if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Engine::Component, T>) {
            this->_binding.create = [](Container& owner, Binding& binding) {
                return owner.CreateInjected<T>(binding, std::make_shared<T>());
            };
        } else {
            this->_binding.create = nullptr;
        }
    }
};

// A new binding: its contracts are known, its source not yet.
template <typename... Contracts>
class Binder : public BindingOptions<Binder<Contracts...>> {
public:
    static_assert(sizeof...(Contracts) > 0, "a binding needs at least one contract");

    Binder(Container& container, Binding& binding)
        : BindingOptions<Binder<Contracts...>>(container, binding) {
        (container.AddContract(binding, Contract{TypeIdOf<Contracts>(), &TypeName<Contracts>, nullptr}), ...);
        if constexpr (sizeof...(Contracts) == 1) {
            using Only = std::tuple_element_t<0, std::tuple<Contracts...>>;
            if constexpr (std::is_class_v<Only> && !std::is_abstract_v<Only> &&
                          std::is_default_constructible_v<Only>) {
                To<Only>();
            }
        }
    }

    // New instances of T (default: parameterless construction; see ConcreteBinder::WithArguments).
    template <typename T>
    ConcreteBinder<T> To() {
        this->template SetConcrete<T, Contracts...>();
        ConcreteBinder<T> concrete(this->_container, this->_binding);
        concrete.SetNewInstanceSource();
        return concrete;
    }

    // The component sources of ConcreteBinder, for the class of the first contract or another.
    template <typename T = std::tuple_element_t<0, std::tuple<Contracts...>>>
    ConcreteBinder<T> FromNewComponentOnNewSceneObject(std::string objectName) {
        ConcreteBinder<T> concrete = To<T>();
        concrete.FromNewComponentOnNewSceneObject(std::move(objectName));
        return concrete;
    }

    template <typename T = std::tuple_element_t<0, std::tuple<Contracts...>>>
    ConcreteBinder<T> FromComponentInNewCopy(std::function<Engine::SceneObject*()> makeCopy) {
        ConcreteBinder<T> concrete = To<T>();
        concrete.FromComponentInNewCopy(std::move(makeCopy));
        return concrete;
    }

    template <typename T = std::tuple_element_t<0, std::tuple<Contracts...>>, typename TOriginal>
    ConcreteBinder<T> FromComponentInNewCopyOf(TOriginal& original, Engine::Transform* parent = nullptr) {
        ConcreteBinder<T> concrete = To<T>();
        concrete.FromComponentInNewCopyOf(original, parent);
        return concrete;
    }

    template <typename T = std::tuple_element_t<0, std::tuple<Contracts...>>>
    ConcreteBinder<T> FromComponentInHierarchy(bool includeInactive = false) {
        ConcreteBinder<T> concrete = To<T>();
        concrete.FromComponentInHierarchy(includeInactive);
        return concrete;
    }

    // An existing object the caller keeps alive for as long as the container may hand it out.
    template <typename T>
    Binder& FromInstance(T* object) {
        return FromShared(std::shared_ptr<T>(std::shared_ptr<T>(), object));
    }

    // An existing object the container shares ownership of.
    template <typename T>
    Binder& FromInstance(std::shared_ptr<T> object) {
        return FromShared(std::move(object));
    }

    // A copy of a value, owned by the container.
    template <typename T>
    Binder& FromValue(T value) {
        return FromShared(std::make_shared<T>(std::move(value)));
    }

    // The object the method returns (a shared pointer, or a plain pointer the caller keeps alive),
    // taken as it is: neither injected nor constructed by the container.
    template <typename Method>
    Binder& FromMethod(Method method) {
        using Result = std::invoke_result_t<Method&, Container&>;
        using T = std::remove_pointer_t<typename ToShared<Result>::element>;
        this->template SetConcrete<T, Contracts...>();
        this->_binding.create = [method = std::move(method)](Container& owner, Binding& binding) mutable {
            return owner.AdoptInstance<T>(binding, ToShared<Result>::Make(method(owner)));
        };
        return *this;
    }

private:
    template <typename Result>
    struct ToShared {
        using element = typename Result::element_type;
        static Result Make(Result result) { return result; }
    };

    template <typename Pointee>
    struct ToShared<Pointee*> {
        using element = Pointee;
        static std::shared_ptr<Pointee> Make(Pointee* result) {
            return std::shared_ptr<Pointee>(std::shared_ptr<Pointee>(), result);
        }
    };

    template <typename T>
    Binder& FromShared(std::shared_ptr<T> object) {
        this->template SetConcrete<T, Contracts...>();
        this->_binding.scope = Scope::Single;
        this->_binding.eager = true;
        this->_binding.create = [object = std::move(object)](Container& owner, Binding& binding) {
            return owner.AdoptInstance<T>(binding, object);
        };
        return *this;
    }
};

template <typename... Contracts>
Binder<Contracts...> Container::Bind() {
    return Binder<Contracts...>(*this, AddBinding());
}

template <typename... Contracts>
struct BindListOf;

template <typename... Contracts>
struct BindListOf<TypeList<Contracts...>> {
    static Binder<Contracts...> Bind(Container& container) { return container.Bind<Contracts...>(); }
};

template <typename List>
auto Container::BindList() {
    return BindListOf<List>::Bind(*this);
}

} // namespace Di
