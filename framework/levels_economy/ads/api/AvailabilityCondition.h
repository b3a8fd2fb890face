#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace OrvelCore::Game::API {

// A parameterless test returning bool, with the identity of a signal handler: two conditions are
// equal when they call the same member function on the same object (or the same free function);
// any other callable is equal only to itself and its copies.
//   AvailabilityCondition{this, &RvAdUnitController::IsRewardedAllowedInLevel}
class AvailabilityCondition {
public:
    template <typename Object, typename Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<bool, Method, Object*>
    AvailabilityCondition(Object* object, Method method);

    template <typename Callable>
    requires(!std::same_as<std::remove_cvref_t<Callable>, AvailabilityCondition> &&
             std::is_invocable_r_v<bool, std::decay_t<Callable>&>)
        AvailabilityCondition(Callable&& callable); // NOLINT(bugprone-forwarding-reference-overload)

    bool operator()() const { return _call(); }
    bool operator==(const AvailabilityCondition& other) const {
        return *_kind == *other._kind && _target == other._target &&
               std::memcmp(_function, other._function, sizeof(_function)) == 0;
    }

private:
    std::function<bool()> _call;
    const std::type_info* _kind = nullptr;           // the member or function type, or the callable's
    const void* _target = nullptr;                   // the object, or the callable's own state
    unsigned char _function[2 * sizeof(void*)] = {}; // a member or free function pointer's bytes
};

template <typename Object, typename Method>
requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<bool, Method, Object*>
AvailabilityCondition::AvailabilityCondition(Object* object, Method method)
    : _call([object, method] { return static_cast<bool>(std::invoke(method, object)); })
    , _kind(&typeid(Method))
    , _target(object) {
    if (object == nullptr) {
        throw std::invalid_argument("A member function condition needs an object.");
    }
    static_assert(sizeof(Method) <= sizeof(_function));
    std::memcpy(_function, &method, sizeof(Method));
}

template <typename Callable>
requires(!std::same_as<std::remove_cvref_t<Callable>, AvailabilityCondition> &&
         std::is_invocable_r_v<bool, std::decay_t<Callable>&>)
    AvailabilityCondition::AvailabilityCondition(Callable&& callable) {
    using Stored = std::decay_t<Callable>;
    _kind = &typeid(Stored);
    if constexpr (std::is_pointer_v<Stored> && std::is_function_v<std::remove_pointer_t<Stored>>) {
        Stored function = callable;
        if (function == nullptr) {
            throw std::invalid_argument("A function condition needs a function.");
        }
        static_assert(sizeof(Stored) <= sizeof(_function));
        std::memcpy(_function, &function, sizeof(Stored));
        _call = [function] { return static_cast<bool>(function()); };
    } else {
        auto state = std::make_shared<Stored>(std::forward<Callable>(callable));
        _target = state.get();
        _call = [state] { return static_cast<bool>((*state)()); };
    }
}

} // namespace OrvelCore::Game::API
