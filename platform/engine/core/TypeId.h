#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// Identity and readable name of a C++ type, for lookups and messages (the container's, the registries'). Both
// work for types that are only declared.
namespace Engine {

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

// The type's part of a function signature as the compiler spells it ("... [with T = Foo; ...]").
std::string TypeNameFromSignature(std::string_view signature);

template <typename T>
std::string TypeName() {
    return TypeNameFromSignature(__PRETTY_FUNCTION__);
}

} // namespace Engine
