#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/core/Object.h"

namespace Engine {

// Raised when code reaches through a handle whose object was destroyed.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissingReference();

// A handle to an engine object (scene object or component) that knows when its target is destroyed:
// from then on it reads as null, compares equal to nullptr and throws MissingReferenceError on ->.
// Store these, never raw pointers, across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : _target(target) {
        if (target != nullptr) {
            _life = target->life();
        }
    }
    // A handle whose target lives as long as life says: for a target reached through a type that is
    // not itself an engine object (an interface of a component, say).
    Ref(T* target, std::shared_ptr<const ObjectLife> life)
        : _target(target)
        , _life(target != nullptr ? std::move(life) : nullptr) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.get(), other._life) {}

    // The target while it lives, else nullptr.
    T* get() const { return _life != nullptr && _life->alive ? _target : nullptr; }
    T* operator->() const {
        T* target = get();
        if (target == nullptr) {
            ThrowMissingReference();
        }
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when the handle was given an object that has been destroyed since.
    bool isDestroyed() const { return _life != nullptr && !_life->alive; }
    void Reset() {
        _target = nullptr;
        _life.reset();
    }
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    template <typename U>
    bool operator==(const U* other) const {
        return get() == other;
    }

private:
    template <typename U>
    friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

} // namespace Engine
