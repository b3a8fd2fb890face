#pragma once

#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"

#include <type_traits>

// A class names the interfaces it is bound under once, in its declaration (ClassInfo.h), after its
// base, whose interfaces come first:
//
//     class PauseController : public CoreController, public IPauseController {
//     public:
//         static void Describe(Engine::ClassInfo<PauseController, CoreController, IPauseController>& c);
//
// A class that adds none has its base's. The former form, a public alias, still reads:
//
//         using Interfaces = Di::Interfaces<CoreController::Interfaces, IPauseController>;
//
// (a nested Interfaces list, or another class's InterfacesOf, is flattened). The binding shorthands
// bind "every interface T implements" from this list.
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
struct ExpandInterface<TypeList<Types...>> {
    using type = TypeList<Types...>;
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
struct InterfaceListOf;

template <typename Info>
struct DeclaredInterfaces;

template <typename C, typename Base, typename... Types>
struct DeclaredInterfaces<Engine::ClassInfo<C, Base, Types...>> {
    using type = typename ConcatTypeLists<typename InterfaceListOf<Base>::type, TypeList<Types...>>::type;
};

// Whether T's interfaces are those of the nearest declaration above it rather than an alias: an
// alias that class inherits is part of its declaration already.
template <typename T>
constexpr bool InterfacesFromDeclaration() {
    if constexpr (!Engine::ClassInfoDetail::HasDescribe<T>) {
        return false;
    } else if constexpr (!DeclaresInterfaces<T>) {
        return true;
    } else {
        using Described = Engine::DescribedClassOf<T>;
        if constexpr (DeclaresInterfaces<Described>) {
            return std::is_same_v<typename T::Interfaces, typename Described::Interfaces>;
        } else {
            return false;
        }
    }
}

template <typename T>
struct InterfaceListOf {
    using type = TypeList<>;
};

template <typename T>
requires(InterfacesFromDeclaration<T>()) struct InterfaceListOf<T> {
    using type = typename DeclaredInterfaces<Engine::DescribeInfoOf<T>>::type;
};

template <typename T>
requires(!InterfacesFromDeclaration<T>() && DeclaresInterfaces<T>) struct InterfaceListOf<T> {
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
