#pragma once

#include "platform/di/Lifecycle.h"

#include <type_traits>

// A class names the interfaces it is bound under once, in a public alias:
//
//     class PauseController : public CoreController, public IPauseController {
//     public:
//         using Interfaces = Di::Interfaces<CoreController::Interfaces, IPauseController>;
//
// A nested Interfaces list is flattened, so a class adds its own interfaces to its base's. A class
// that adds none inherits its base's list. The binding shorthands bind "every interface T
// implements" from this list.
namespace Di {

template <typename... Types>
struct TypeList {};

template <typename... Lists>
struct ConcatTypeLists;

template <>
struct ConcatTypeLists<> {
    using type = TypeList<>;
};

template <typename... A>
struct ConcatTypeLists<TypeList<A...>> {
    using type = TypeList<A...>;
};

template <typename... A, typename... B, typename... Rest>
struct ConcatTypeLists<TypeList<A...>, TypeList<B...>, Rest...> {
    using type = typename ConcatTypeLists<TypeList<A..., B...>, Rest...>::type;
};

template <typename... Types>
struct Interfaces;

template <typename T>
struct ExpandInterface {
    using type = TypeList<T>;
};

template <typename... Types>
struct ExpandInterface<Interfaces<Types...>> {
    using type = typename Interfaces<Types...>::list;
};

template <typename... Types>
struct Interfaces {
    using list = typename ConcatTypeLists<typename ExpandInterface<Types>::type...>::type;
};

template <typename T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces::list;
};

template <typename T>
struct InterfaceListOf {
    using type = TypeList<>;
};

template <DeclaresInterfaces T>
struct InterfaceListOf<T> {
    using type = typename T::Interfaces::list;
};

// Every interface T declares, base classes' included, in declaration order.
template <typename T>
using InterfacesOf = typename InterfaceListOf<T>::type;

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
                  "a type listed in Interfaces is not a base of the class");
    static_assert(ListsEveryLifecycleContract<T>(),
                  "the class implements a lifecycle contract (IInitializable, ITickable, ILateTickable, "
                  "IFixedTickable, IDisposable) that its Interfaces list does not name");
}

} // namespace Di
