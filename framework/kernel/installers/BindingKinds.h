#pragma once

#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Interfaces.h"

// The installers' binding kinds beside the standard one (ContainerExtensions::BindDefault).
namespace OrvelCore::Game::Installers {

// The class and all its interfaces, one shared instance created on first request.
template <typename T>
Di::ConcreteBinder<T> BindSharedLazy(Di::Container& container) {
    Di::CheckInterfaceList<T>();
    using Contracts = typename Di::ConcatTypeLists<Di::TypeList<T>, Di::InterfacesOf<T>>::type;
    auto binder = container.BindList<Contracts>().template To<T>();
    binder.AsSingle();
    return binder;
}

// The class alone (so the container never initialises, ticks or disposes it), one shared instance
// created on first request.
template <typename T>
Di::ConcreteBinder<T> BindClassOnly(Di::Container& container) {
    auto binder = container.Bind<T>().template To<T>();
    binder.AsSingle();
    return binder;
}

} // namespace OrvelCore::Game::Installers
