#include "platform/di/TypeId.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Di {

std::string DemangledName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    if (status != 0 || demangled == nullptr) {
        return mangledName;
    }
    return demangled.get();
}

} // namespace Di
