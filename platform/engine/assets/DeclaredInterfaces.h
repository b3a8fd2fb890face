#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/TypeId.h"

#include <string>
#include <vector>

// The interfaces a class names in its declaration (ClassInfo.h), its bases' first, as a list of types
// for the container's binding shorthands and as a table for code that knows the class only at run
// time (a component found in a scene, bound by its own class or its interfaces).
namespace Engine {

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

template <typename T>
struct InterfaceListOf;

template <typename Info>
struct DeclaredInterfaces;

template <typename C, typename Base, typename... Types>
struct DeclaredInterfaces<ClassInfo<C, Base, Types...>> {
    using type = typename ConcatTypeLists<typename InterfaceListOf<Base>::type, TypeList<Types...>>::type;
};

// A class without a declaration of its own or above it implements none the container binds.
template <typename T>
struct InterfaceListOf {
    using type = TypeList<>;
};

template <ClassInfoDetail::HasDescribe T>
struct InterfaceListOf<T> {
    using type = typename DeclaredInterfaces<DescribeInfoOf<T>>::type;
};

// Every interface T declares, base classes' included, in declaration order.
template <typename T>
using InterfacesOf = typename InterfaceListOf<T>::type;

// One type an object of a class can be handed out as, with the conversion from a pointer to the
// object as its registry's base class (Component, Asset) to a pointer to that type.
struct ClassContract {
    TypeId type = nullptr;
    std::string (*name)() = nullptr;
    void* (*fromBase)(void* base) = nullptr;
};

namespace DeclaredInterfacesDetail {

template <typename Contract, typename T, typename Base>
void* FromBase(void* base) {
    return static_cast<Contract*>(static_cast<T*>(static_cast<Base*>(base)));
}

template <typename T, typename Base, typename List>
struct ContractTable;

template <typename T, typename Base, typename... Interfaces>
struct ContractTable<T, Base, TypeList<Interfaces...>> {
    static const std::vector<ClassContract>& Get() {
        static const std::vector<ClassContract> table{
            ClassContract{TypeIdOf<T>(), &TypeName<T>, &FromBase<T, T, Base>},
            ClassContract{TypeIdOf<Interfaces>(), &TypeName<Interfaces>, &FromBase<Interfaces, T, Base>}...};
        return table;
    }
};

} // namespace DeclaredInterfacesDetail

// The class itself first, then each interface it declares (InterfacesOf), for objects reached as Base.
template <typename T, typename Base>
const std::vector<ClassContract>& ContractsOf() {
    return DeclaredInterfacesDetail::ContractTable<T, Base, InterfacesOf<T>>::Get();
}

} // namespace Engine
