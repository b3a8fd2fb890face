#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

// Identity and readable name of a C++ type, for the container's lookups and messages.
namespace Di {

using TypeId = const void*;

template <typename T>
struct TypeTag {
    static constexpr char tag = 0;
};

// One distinct address per type: cheap to hash and compare.
template <typename T>
constexpr TypeId TypeIdOf() {
    return &TypeTag<std::remove_cvref_t<T>>::tag;
}

// The type's name as written in code ("Foo::Bar"), from the compiler's mangled name.
std::string DemangledName(const char* mangledName);

template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T).name());
}

} // namespace Di
