#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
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
    template <typename Object, Detail::BindableMember<Object, Args...> Method>
    Handler(Object* object, Method method);

    // Implicit, so that handlers are written in place: signal.On([&] { ... }).
    template <Detail::HandlerCallable<Args...> Callable>
    Handler(Callable&& callable); // NOLINT(bugprone-forwarding-reference-overload): copies are excluded

    void operator()(const Args&... args) const { _invoke(_binding, args...); }
    bool operator==(const Handler& other) const {
        return _ops == other._ops && _ops->equals(_binding, other._binding);
    }

private:
    // The target and, for member and free functions, the function pointer's bytes.
    struct Binding {
        void* target = nullptr;
        alignas(void*) unsigned char function[2 * sizeof(void*)] = {};
    };
    using Invoke = void (*)(const Binding&, const Args&...);
    // One table per kind of binding and function type; its address tells the kinds apart.
    struct Ops {
        Invoke invoke;
        bool (*equals)(const Binding&, const Binding&);
    };

    template <typename Pointer>
    static Pointer Load(const Binding& binding);
    template <typename Pointer>
    static void Store(Binding& binding, Pointer pointer);

    template <typename Method>
    static void InvokeMember(const Binding& binding, const Args&... args);
    template <typename Method>
    static bool EqualsMember(const Binding& a, const Binding& b);
    template <typename Function>
    static void InvokeFunction(const Binding& binding, const Args&... args);
    template <typename Function>
    static bool EqualsFunction(const Binding& a, const Binding& b);
    template <typename Callable>
    static void InvokeCallable(const Binding& binding, const Args&... args);
    static bool EqualsCallable(const Binding& a, const Binding& b) { return a.target == b.target; }

    template <typename Method>
    static constexpr Ops memberOps{&InvokeMember<Method>, &EqualsMember<Method>};
    template <typename Function>
    static constexpr Ops functionOps{&InvokeFunction<Function>, &EqualsFunction<Function>};
    template <typename Callable>
    static constexpr Ops callableOps{&InvokeCallable<Callable>, &EqualsCallable};

    Invoke _invoke; // the table's invoke, kept at hand for the dispatch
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
} // namespace Detail

template <typename... Args>
template <typename Object, Detail::BindableMember<Object, Args...> Method>
Handler<Args...>::Handler(Object* object, Method method)
    : _invoke(memberOps<Method>.invoke)
    , _ops(&memberOps<Method>) {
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
        _invoke = _ops->invoke;
        Store(_binding, static_cast<Stored>(callable));
    } else {
        auto state = std::make_shared<Stored>(std::forward<Callable>(callable));
        _binding.target = state.get();
        _callable = std::move(state);
        _ops = &callableOps<Stored>;
        _invoke = _ops->invoke;
    }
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
void Handler<Args...>::InvokeMember(const Binding& binding, const Args&... args) {
    using Class = typename Detail::MemberClass<Method>::type;
    std::invoke(Load<Method>(binding), static_cast<Class*>(binding.target), args...);
}

template <typename... Args>
template <typename Method>
bool Handler<Args...>::EqualsMember(const Binding& a, const Binding& b) {
    return a.target == b.target && Load<Method>(a) == Load<Method>(b);
}

template <typename... Args>
template <typename Function>
void Handler<Args...>::InvokeFunction(const Binding& binding, const Args&... args) {
    Load<Function>(binding)(args...);
}

template <typename... Args>
template <typename Function>
bool Handler<Args...>::EqualsFunction(const Binding& a, const Binding& b) {
    return Load<Function>(a) == Load<Function>(b);
}

template <typename... Args>
template <typename Callable>
void Handler<Args...>::InvokeCallable(const Binding& binding, const Args&... args) {
    std::invoke(*static_cast<Callable*>(binding.target), args...);
}

} // namespace OrvelSignals
