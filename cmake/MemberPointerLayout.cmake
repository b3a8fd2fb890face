# Signals call a bound member function straight from its member pointer, read as the Itanium C++ ABI
# lays it out (foundation/signals/Handler.h). That layout is the compiler's, not the language's: a
# compiler that lays member pointers out otherwise stops the configuration here.
include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)

set(ov_member_pointer_probe [=[
#include <cstddef>
#include <cstdint>
#include <cstring>
#if !defined(__GXX_ABI_VERSION) || !(defined(__x86_64__) || defined(__aarch64__))
#error "member pointers are not laid out as the Itanium C++ ABI on x86-64 or AArch64 has them"
#endif
struct Other {
    virtual ~Other() = default;
    long padding = 0;
};
struct Counter : Other {
    virtual void Add(int value) { sum += value; }
    void Twice(int value) { sum += 2 * value; }
    int sum = 0;
};
struct Derived : Other, Counter {};
struct Layout {
    std::uintptr_t function;
    std::ptrdiff_t adjustment;
};
using Invoke = void (*)(void*, int);
// Reads the member pointer as the signals do and calls it on the object.
template <typename Class>
static void Call(void (Class::*method)(int), Class& object, int value) {
    static_assert(sizeof(method) == sizeof(Layout), "member pointers are two words");
    Layout member;
    std::memcpy(&member, &method, sizeof(member));
#if defined(__aarch64__)
    const bool isVirtual = (member.adjustment & 1) != 0;
    const std::ptrdiff_t adjustment = member.adjustment >> 1;
    const std::uintptr_t offset = member.function;
#else
    const bool isVirtual = (member.function & 1) != 0;
    const std::ptrdiff_t adjustment = member.adjustment;
    const std::uintptr_t offset = member.function - 1;
#endif
    unsigned char* self = reinterpret_cast<unsigned char*>(&object) + adjustment;
    Invoke function = nullptr;
    if (isVirtual) {
        const unsigned char* table = *reinterpret_cast<unsigned char* const*>(self);
        std::memcpy(&function, table + offset, sizeof(function));
    } else {
        function = reinterpret_cast<Invoke>(member.function);
    }
    function(self, value);
}
int main() {
    Derived object;
    // The base's own member pointers, and the derived class's, whose adjustment reaches the base.
    Call<Counter>(&Counter::Add, object, 1);
    Call<Counter>(&Counter::Twice, object, 3);
    Call<Derived>(&Counter::Add, object, 10);
    Call<Derived>(&Counter::Twice, object, 30);
    return object.sum == 77 ? 0 : 1;
}
]=])

if(CMAKE_CROSSCOMPILING)
  check_cxx_source_compiles("${ov_member_pointer_probe}" OV_ITANIUM_MEMBER_POINTER_LAYOUT)
else()
  check_cxx_source_runs("${ov_member_pointer_probe}" OV_ITANIUM_MEMBER_POINTER_LAYOUT)
endif()
if(NOT OV_ITANIUM_MEMBER_POINTER_LAYOUT)
  message(FATAL_ERROR "This compiler does not lay member function pointers out as the Itanium C++ ABI "
                      "does on x86-64 or AArch64, which the signals' member calls read.")
endif()
