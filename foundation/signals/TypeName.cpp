#include "foundation/signals/TypeName.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <iterator>
#include <memory>

namespace OrvelSignals {

namespace {

#if defined(__GLIBCXX__)
// libstdc++ marks the type records that GCC gives classes of internal linkage with a leading '*' in
// the stored name (which name() leaves out); the record is reached through its protected member.
struct TypeRecord : std::type_info {
    static const char* StoredName(const std::type_info& type) {
        constexpr const char* std::type_info::*name = &TypeRecord::__name;
        return type.*name;
    }
};
#endif

bool SeenByOneFileOnly(const std::type_info& type, const std::string& fullName) {
#if defined(__GLIBCXX__)
    if (TypeRecord::StoredName(type)[0] == '*') {
        return true;
    }
#endif
    // Compilers that do not mark them still name the anonymous namespace.
    return fullName.find("(anonymous namespace)") != std::string::npos;
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    return demangled.get();
}

std::string UniqueTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    if (SeenByOneFileOnly(type, name)) {
        char digits[2 * sizeof(std::uintptr_t)];
        const auto written = std::to_chars(std::begin(digits), std::end(digits),
                                           // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
                                           reinterpret_cast<std::uintptr_t>(&type), 16);
        name += "@0x";
        name.append(std::begin(digits), written.ptr);
    }
    return name;
}

} // namespace OrvelSignals
