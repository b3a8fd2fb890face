#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace OrvelSignals {

template <typename... Args>
class Handler;

namespace Detail {
template <typename Method, typename Object, typename... Args>
concept BindableMember =
    std::is_member_function_pointer_v<Method> && std::invocable<Method, Object*, const Args&...>;

// Any callable taking the arguments, other than a handler itself (which is copied).
template <typename Callable, typename... Args>
concept HandlerCallable = !std::same_as<std::remove_cvref_t<Callable>, Handler<Args...>> &&
                          std::invocable<std::decay_t<Callable>&, const Args&...>;

// How a dispatch hands an argument to a handler: numbers, enumerations and pointers by value,
// anything else by reference.
template <typename Arg>
using Passed = std::conditional_t<std::is_scalar_v<Arg>, Arg, const Arg&>;
} // namespace Detail

// The function a subscription calls, with an identity: two handlers are equal when they call the same
// function on the same target object.
//   Handler<int>{this, &Counter::OnChange}  a member function bound to an object: equal to every
//                                           handler built from the same object and member function;
//   Handler<int>{&OnChange}                 a free function: equal to every handler of that function;
//   Handler<int>{[](int) {...}}             any other callable: equal only to itself and its copies.
template <typename... Args>
class Handler {
public:
    // What calling the handler takes: one call of `function` with `object`. A member function whose
    // parameters are the signal's arguments as a dispatch passes them (Detail::Passed) and that
    // returns nothing is called itself, on its object; a virtual one is found in the object's table
    // of virtual functions at the time of the call (`function` is then null). Everything else is
    // called through a small function of the handler's own.
    using Invoke = void (*)(void* object, Detail::Passed<Args>... args);
    struct CallData {
        Invoke function = nullptr;
        void* object = nullptr;
        std::int32_t tableOffset = 0; // for a virtual member function: where it is in the table

        Invoke Target() const;
    };

    template <typename Object, Detail::BindableMember<Object, Args...> Method>
    Handler(Object* object, Method method);

    // Implicit, so that handlers are written in place: signal.On([&] { ... }).
    template <Detail::HandlerCallable<Args...> Callable>
    Handler(Callable&& callable); // NOLINT(bugprone-forwarding-reference-overload): copies are excluded

    void operator()(const Args&... args) const {
        const CallData call = callData();
        call.Target()(call.object, args...);
    }
    bool operator==(const Handler& other) const {
        return _ops == other._ops && _ops->equals(_binding, other._binding);
    }

    // The call data of this handler; it may point into the handler, so it holds while the handler
    // stays where it is.
    CallData callData() const { return _ops->callData(_binding); }

private:
    // The target and, for member and free functions, the function pointer's bytes.
    struct Binding {
        void* target = nullptr;
        alignas(void*) unsigned char function[2 * sizeof(void*)] = {};
    };
    // One table per kind of binding and function type; its address tells the kinds apart.
    struct Ops {
        CallData (*callData)(const Binding&);
        bool (*equals)(const Binding&, const Binding&);
    };

    template <typename Pointer>
    static Pointer Load(const Binding& binding);
    template <typename Pointer>
    static void Store(Binding& binding, Pointer pointer);

    template <typename Method>
    static CallData MemberCall(const Binding& binding);
    template <typename Method>
    static void InvokeMember(void* binding, Detail::Passed<Args>... args);
    template <typename Method>
    static bool EqualsMember(const Binding& a, const Binding& b);
    template <typename Function>
    static CallData FunctionCall(const Binding& binding);
    template <typename Function>
    static void InvokeFunction(void* binding, Detail::Passed<Args>... args);
    template <typename Function>
    static bool EqualsFunction(const Binding& a, const Binding& b);
    template <typename Callable>
    static CallData CallableCall(const Binding& binding);
    template <typename Callable>
    static void InvokeCallable(void* callable, Detail::Passed<Args>... args);
    static bool EqualsCallable(const Binding& a, const Binding& b) { return a.target == b.target; }

    template <typename Method>
    static constexpr Ops memberOps{&MemberCall<Method>, &EqualsMember<Method>};
    template <typename Function>
    static constexpr Ops functionOps{&FunctionCall<Function>, &EqualsFunction<Function>};
    template <typename Callable>
    static constexpr Ops callableOps{&CallableCall<Callable>, &EqualsCallable};

    const Ops* _ops;
    Binding _binding;
    std::shared_ptr<void> _callable; // owns a callable's state; its address is the callable's identity
};

namespace Detail {
template <typename Method>
struct MemberClass;
template <typename Class, typename Signature>
struct MemberClass<Signature Class::*> {
    using type = Class;
};

// The parameters of a member function and whether it returns nothing, for the qualifiers that leave
// its calling convention as it is.
template <typename Method>
struct MemberSignature {
    static constexpr bool known = false;
};
template <typename Class, typename Result, typename... Params>
struct MemberSignature<Result (Class::*)(Params...)> {
    static constexpr bool known = true;
    static constexpr bool returnsNothing = std::is_void_v<Result>;
    using Parameters = std::tuple<Params...>;
};
template <typename Class, typename Result, typename... Params>
struct MemberSignature<Result (Class::*)(Params...) const> : MemberSignature<Result (Class::*)(Params...)> {};
template <typename Class, typename Result, typename... Params>
struct MemberSignature<Result (Class::*)(Params...) noexcept>
    : MemberSignature<Result (Class::*)(Params...)> {};
template <typename Class, typename Result, typename... Params>
struct MemberSignature<Result (Class::*)(Params...) const noexcept>
    : MemberSignature<Result (Class::*)(Params...)> {};

// Member function pointers as the Itanium C++ ABI lays them out (GCC and Clang on Linux and
// Android): the function's address, or for a virtual function its offset in the table plus one, and
// the adjustment of the object pointer. On ARM the virtual mark is the adjustment's low bit instead.
// The configuration tries this reading on the compiler it is given and stops where it does not hold
// (cmake/MemberPointerLayout.cmake); member pointers of another size are called through the
// handler's own function.
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__aarch64__))
inline constexpr bool itaniumMembers = true;
#else
inline constexpr bool itaniumMembers = false;
#endif
struct ItaniumMember {
    std::uintptr_t function;
    std::ptrdiff_t adjustment;
};

template <typename Method, typename... Args>
constexpr bool CalledDirectly() {
    using Signature = MemberSignature<Method>;
    if constexpr (!itaniumMembers || !Signature::known || sizeof(Method) != sizeof(ItaniumMember)) {
        return false;
    } else {
        return Signature::returnsNothing &&
               std::is_same_v<typename Signature::Parameters, std::tuple<Passed<Args>...>>;
    }
}
} // namespace Detail

template <typename... Args>
template <typename Object, Detail::BindableMember<Object, Args...> Method>
Handler<Args...>::Handler(Object* object, Method method)
    : _ops(&memberOps<Method>) {
    using Class = typename Detail::MemberClass<Method>::type;
    if (object == nullptr) {
        throw std::invalid_argument("A member function handler needs an object.");
    }
    // Seen as the member's own class, so a derived and a base pointer to one object are one target.
    const Class* self = object;
    _binding.target = const_cast<Class*>(self); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    Store(_binding, method);
}

template <typename... Args>
template <Detail::HandlerCallable<Args...> Callable>
Handler<Args...>::Handler(Callable&& callable) {
    using Stored = std::decay_t<Callable>;
    if constexpr (std::is_pointer_v<Stored> && std::is_function_v<std::remove_pointer_t<Stored>>) {
        // Only a pointer can be null; a function passed by reference always names a function.
        if constexpr (std::is_pointer_v<std::remove_cvref_t<Callable>>) {
            if (callable == nullptr) {
                throw std::invalid_argument("A function handler needs a function.");
            }
        }
        _ops = &functionOps<Stored>;
        Store(_binding, static_cast<Stored>(callable));
    } else {
        auto state = std::make_shared<Stored>(std::forward<Callable>(callable));
        _binding.target = state.get();
        _callable = std::move(state);
        _ops = &callableOps<Stored>;
    }
}

template <typename... Args>
auto Handler<Args...>::CallData::Target() const -> Invoke {
    if (function != nullptr) {
        return function;
    }
    const auto* table = *static_cast<const unsigned char* const*>(object);
    Invoke found = nullptr;
    std::memcpy(&found, table + tableOffset, sizeof(found));
    return found;
}

template <typename... Args>
template <typename Pointer>
Pointer Handler<Args...>::Load(const Binding& binding) {
    static_assert(sizeof(Pointer) <= sizeof(Binding::function) && std::is_trivially_copyable_v<Pointer>);
    Pointer pointer;
    std::memcpy(&pointer, binding.function, sizeof(Pointer));
    return pointer;
}

template <typename... Args>
template <typename Pointer>
void Handler<Args...>::Store(Binding& binding, Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Binding::function) && std::is_trivially_copyable_v<Pointer>);
    std::memcpy(binding.function, &pointer, sizeof(Pointer));
}

template <typename... Args>
template <typename Method>
auto Handler<Args...>::MemberCall(const Binding& binding) -> CallData {
    if constexpr (Detail::CalledDirectly<Method, Args...>()) {
        const auto member = Load<Detail::ItaniumMember>(binding);
#if defined(__aarch64__)
        const bool isVirtual = (member.adjustment & 1) != 0;
        const std::ptrdiff_t adjustment = member.adjustment >> 1;
        const std::uintptr_t tableOffset = member.function;
#else
        const bool isVirtual = (member.function & 1) != 0;
        const std::ptrdiff_t adjustment = member.adjustment;
        const std::uintptr_t tableOffset = member.function - 1;
#endif
        CallData call;
        call.object = static_cast<unsigned char*>(binding.target) + adjustment;
        if (isVirtual) {
            call.tableOffset = static_cast<std::int32_t>(tableOffset);
        } else {
            // The member function itself, called with its object first as its convention has it.
            call.function = reinterpret_cast<Invoke>(member.function); // NOLINT
        }
        return call;
    } else {
        return {&InvokeMember<Method>, const_cast<Binding*>(&binding), 0}; // NOLINT
    }
}

template <typename... Args>
template <typename Method>
void Handler<Args...>::InvokeMember(void* binding, Detail::Passed<Args>... args) {
    using Class = typename Detail::MemberClass<Method>::type;
    const Binding& bound = *static_cast<const Binding*>(binding);
    std::invoke(Load<Method>(bound), static_cast<Class*>(bound.target), args...);
}

template <typename... Args>
template <typename Method>
bool Handler<Args...>::EqualsMember(const Binding& a, const Binding& b) {
    return a.target == b.target && Load<Method>(a) == Load<Method>(b);
}

template <typename... Args>
template <typename Function>
auto Handler<Args...>::FunctionCall(const Binding& binding) -> CallData {
    return {&InvokeFunction<Function>, const_cast<Binding*>(&binding), 0}; // NOLINT
}

template <typename... Args>
template <typename Function>
void Handler<Args...>::InvokeFunction(void* binding, Detail::Passed<Args>... args) {
    Load<Function> (*static_cast<const Binding*>(binding))(args...);
}

template <typename... Args>
template <typename Function>
bool Handler<Args...>::EqualsFunction(const Binding& a, const Binding& b) {
    return Load<Function>(a) == Load<Function>(b);
}

template <typename... Args>
template <typename Callable>
auto Handler<Args...>::CallableCall(const Binding& binding) -> CallData {
    return {&InvokeCallable<Callable>, binding.target, 0};
}

template <typename... Args>
template <typename Callable>
void Handler<Args...>::InvokeCallable(void* callable, Detail::Passed<Args>... args) {
    std::invoke(*static_cast<Callable*>(callable), args...);
}

} // namespace OrvelSignals
