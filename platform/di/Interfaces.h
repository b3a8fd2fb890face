#pragma once

#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/DeclaredInterfaces.h"

#include <type_traits>

// A class names the interfaces it is bound under once, in its declaration (ClassInfo.h), after its
// base, whose interfaces come first:
//
//     class PauseController : public CoreController, public IPauseController {
//     public:
//         static void Describe(Engine::ClassInfo<PauseController, CoreController, IPauseController>& c);
//
// A class that adds none has its base's. The binding shorthands bind "every interface T implements"
// from this list.
namespace Di {

using Engine::ConcatTypeLists;
using Engine::InterfaceListOf;
using Engine::InterfacesOf;
using Engine::TypeList;

template <typename T, typename List>
struct ListContains;

template <typename T, typename... Types>
struct ListContains<T, TypeList<Types...>> : std::bool_constant<(std::is_same_v<T, Types> || ...)> {};

template <typename T, typename List>
struct AllListedAreBases;

template <typename T, typename... Types>
struct AllListedAreBases<T, TypeList<Types...>> : std::bool_constant<(std::is_base_of_v<Types, T> && ...)> {};

// A lifecycle contract T implements but does not list would silently never be called.
template <typename T, typename Lifecycle>
constexpr bool ListsLifecycle() {
    return !std::is_base_of_v<Lifecycle, T> || ListContains<Lifecycle, InterfacesOf<T>>::value;
}

template <typename T>
constexpr bool ListsEveryLifecycleContract() {
    return ListsLifecycle<T, IInitializable>() && ListsLifecycle<T, ITickable>() &&
           ListsLifecycle<T, ILateTickable>() && ListsLifecycle<T, IFixedTickable>() &&
           ListsLifecycle<T, IDisposable>();
}

// Checks a class's interface list where it is bound by its interfaces.
template <typename T>
constexpr void CheckInterfaceList() {
    static_assert(AllListedAreBases<T, InterfacesOf<T>>::value,
                  "an interface named in the declaration is not a base of the class");
    static_assert(ListsEveryLifecycleContract<T>(),
                  "the class implements a lifecycle contract (IInitializable, ITickable, ILateTickable, "
                  "IFixedTickable, IDisposable) that its declaration does not name");
}

} // namespace Di
