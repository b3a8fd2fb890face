#pragma once

#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Interfaces.h"

// The binding shorthands of the installers. "Every interface T implements" is the list T's
// declaration names, its bases' first (see platform/di/Interfaces.h). Each returns the binder, on
// which the caller may go on configuring.
namespace OrvelCore::Tools::Extensions {

class ContainerExtensions {
public:
    // T and every interface T implements, to T: one shared instance, created when the container
    // starts. The standard binding of controllers and services.
    template <typename T>
    static Di::ConcreteBinder<T> BindDefault(Di::Container& container) {
        Di::CheckInterfaceList<T>();
        using Contracts = typename Di::ConcatTypeLists<Di::TypeList<T>, Di::InterfacesOf<T>>::type;
        auto binder = container.BindList<Contracts>().template To<T>();
        binder.AsSingle().NonLazy();
        return binder;
    }

    // TBase and every interface of T (not T itself), to T; no scope set.
    template <typename TBase, typename T>
    static Di::ConcreteBinder<T> BindInterfacesAndBaseTo(Di::Container& container) {
        Di::CheckInterfaceList<T>();
        using Contracts = typename Di::ConcatTypeLists<Di::TypeList<TBase>, Di::InterfacesOf<T>>::type;
        return container.BindList<Contracts>().template To<T>();
    }

    // As BindInterfacesAndBaseTo, one shared instance created when the container starts.
    template <typename TBase, typename T>
    static Di::ConcreteBinder<T> BindInterfacesAndBaseToAsDefault(Di::Container& container) {
        auto binder = BindInterfacesAndBaseTo<TBase, T>(container);
        binder.AsSingle().NonLazy();
        return binder;
    }

    // TBase, T and every interface of T, to T; no scope set.
    template <typename TBase, typename T>
    static Di::ConcreteBinder<T> BindInterfacesAndBaseAndSelfTo(Di::Container& container) {
        Di::CheckInterfaceList<T>();
        using Contracts = typename Di::ConcatTypeLists<Di::TypeList<TBase, T>, Di::InterfacesOf<T>>::type;
        return container.BindList<Contracts>().template To<T>();
    }

    // As BindInterfacesAndBaseAndSelfTo, one shared instance created when the container starts.
    template <typename TBase, typename T>
    static Di::ConcreteBinder<T> BindInterfacesAndBaseAndSelfToAsDefault(Di::Container& container) {
        auto binder = BindInterfacesAndBaseAndSelfTo<TBase, T>(container);
        binder.AsSingle().NonLazy();
        return binder;
    }
};

} // namespace OrvelCore::Tools::Extensions
