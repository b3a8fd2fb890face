#pragma once

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueMath.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Tween {

// A tween of any value that `ValueMath` can add, subtract and scale (floats, vectors, colours), read through
// a getter when the tween starts and written through a setter at every step. Relative tweens go to start +
// end.
//
// The setter is kept with its own type, in place when it is small (a lambda holding a few pointers,
// a function pointer, a `std::function`), so that the table's write for this tween (`WriteWith`) calls
// it directly: one indirect call per frame in all.
template <typename Value>
class alignas(64) ValueTween final : public TweenCore {
public:
    static constexpr std::size_t setterSpace = 32;

    // The members read every frame first, next to each other (and to the kept setter below).
    Value startValue{};
    Value change{};

private:
    alignas(void*) unsigned char _setter[setterSpace];
    void (*_call)(void* setter, const Value& value) = nullptr;
    void (*_release)(void* setter) = nullptr;

public:
    Value endValue{};
    std::function<Value()> getter;

    ValueTween() = default;
    ~ValueTween() override { ReleaseSetter(); }

    // Keeps the setter and returns the table's write for it (null when the setter is empty: nothing is
    // written then).
    template <typename Setter>
    TweenTable::Write SetSetter(Setter&& setter);
    bool hasSetter() const { return _call != nullptr; }

    void Clear() override {
        TweenCore::Clear();
        getter = nullptr;
        ReleaseSetter();
        endValue = Value{};
        startValue = Value{};
        change = Value{};
    }

    void Apply(float easedProgress, int incrementalLoops) override {
        if (_call) {
            _call(_setter, Math::Add(startValue, Math::Scale(change, static_cast<float>(incrementalLoops) +
                                                                         easedProgress)));
        }
    }

    // The frame's write of a tween whose setter is of type `Setter`.
    template <typename Setter>
    static void WriteWith(TweenCore& core, float easedProgress) {
        auto& self = static_cast<ValueTween&>(core);
        StoredSetter<Setter>(self._setter)(
            Math::Add(self.startValue, Math::Scale(self.change, easedProgress)));
    }

protected:
    using Math = ValueMath<Value>;

    void Startup() override {
        startValue = getter ? getter() : Value{};
        change = relative ? endValue : Math::Subtract(endValue, startValue);
    }

private:
    template <typename Setter>
    static constexpr bool
        keptInPlace = sizeof(Setter) <= setterSpace &&
                      alignof(Setter) <= alignof(void*) && std::is_nothrow_destructible_v<Setter>;

    template <typename Setter>
    static Setter& StoredSetter(void* space) {
        if constexpr (keptInPlace<Setter>) {
            return *std::launder(static_cast<Setter*>(space));
        } else {
            return **std::launder(static_cast<Setter**>(space));
        }
    }

    template <typename Setter>
    static bool IsEmpty(const Setter& setter) {
        if constexpr (requires { setter == nullptr; }) {
            return setter == nullptr;
        } else {
            return false;
        }
    }

    void ReleaseSetter() {
        if (_release) {
            const auto release = _release;
            _call = nullptr;
            _release = nullptr;
            release(_setter);
        }
    }
};

template <typename Value>
template <typename Setter>
TweenTable::Write ValueTween<Value>::SetSetter(Setter&& setter) {
    using Kept = std::decay_t<Setter>;
    ReleaseSetter();
    if (IsEmpty(setter)) {
        return nullptr;
    }
    if constexpr (keptInPlace<Kept>) {
        ::new (static_cast<void*>(_setter)) Kept(std::forward<Setter>(setter));
        _release = [](void* space) { std::destroy_at(std::launder(static_cast<Kept*>(space))); };
    } else {
        ::new (static_cast<void*>(_setter)) Kept*(new Kept(std::forward<Setter>(setter)));
        _release = [](void* space) { delete *std::launder(static_cast<Kept**>(space)); };
    }
    _call = [](void* space, const Value& value) { StoredSetter<Kept>(space)(value); };
    return &ValueTween::WriteWith<Kept>;
}

} // namespace Tween
