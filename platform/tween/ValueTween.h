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
// The setter is kept with its own type, so that the table's write for this tween calls it directly:
// one indirect call per frame in all. The frame's data (start, change and setter) lies in the tween's
// row when it fits there (a float tween whose setter holds a pointer or a reference), else in the core
// (the setter in place when small, on the heap when not).
template <typename Value>
class alignas(64) ValueTween final : public TweenCore {
    using Math = ValueMath<Value>;

    // Start and change: set when the tween starts.
    struct Frame {
        Value start{};
        Value change{};
    };

public:
    static constexpr std::size_t setterSpace = 32;

    Value endValue{};
    std::function<Value()> getter;

    ValueTween() = default;
    ~ValueTween() override { ReleaseSetter(); }

    // Keeps the setter and returns the table's write for it (null when the setter is empty: nothing is
    // written then). Called once the core has its row.
    template <typename Setter>
    TweenTable::Write SetSetter(Setter&& setter);

    void Clear() override {
        TweenCore::Clear();
        getter = nullptr;
        ReleaseSetter();
        endValue = Value{};
        _frame = Frame{};
    }

    void Apply(float easedProgress, int incrementalLoops) override {
        if (_call) {
            const Frame& frame = CurrentFrame();
            _call(*this,
                  Math::Add(frame.start,
                            Math::Scale(frame.change, static_cast<float>(incrementalLoops) + easedProgress)));
        }
    }

protected:
    void Startup() override {
        // The getter may start tweens, which may move the rows: the frame is found afterwards.
        const Value start = getter ? getter() : Value{};
        Frame& frame = CurrentFrame();
        frame.start = start;
        frame.change = relative ? endValue : Math::Subtract(endValue, start);
    }

private:
    template <typename Setter>
    static constexpr std::size_t SetterOffset() {
        return (sizeof(Frame) + alignof(Setter) - 1) / alignof(Setter) * alignof(Setter);
    }

    template <typename Setter>
    static constexpr bool keptInRow =
        std::is_trivially_copyable_v<Value>&& std::is_trivially_copyable_v<Setter> && alignof(Frame) <= 8 &&
        alignof(Setter) <= 8 && SetterOffset<Setter>() + sizeof(Setter) <= TweenTable::Row::payloadSpace;
    template <typename Setter>
    static constexpr bool
        keptInPlace = sizeof(Setter) <= setterSpace &&
                      alignof(Setter) <= alignof(void*) && std::is_nothrow_destructible_v<Setter>;

    static Frame& RowFrame(TweenTable::Row& row) {
        return *std::launder(reinterpret_cast<Frame*>(row.payload));
    }
    template <typename Setter>
    static Setter& RowSetter(TweenTable::Row& row) {
        return *std::launder(reinterpret_cast<Setter*>(row.payload + SetterOffset<Setter>()));
    }
    template <typename Setter>
    Setter& CoreSetter() {
        if constexpr (keptInPlace<Setter>) {
            return *std::launder(reinterpret_cast<Setter*>(_setter));
        } else {
            return **std::launder(reinterpret_cast<Setter**>(_setter));
        }
    }
    Frame& CurrentFrame() { return _frameInRow ? RowFrame(table->rows[row]) : _frame; }

    // The frame's writes, for each home of the data. A setter kept in the row is called on a copy:
    // it may start tweens, which may move the rows.
    template <typename Setter>
    static void WriteFromRow(TweenTable::Row& row, float easedProgress) {
        const Frame& frame = RowFrame(row);
        Setter setter = RowSetter<Setter>(row);
        setter(Math::Add(frame.start, Math::Scale(frame.change, easedProgress)));
    }
    template <typename Setter>
    static void WriteFromCore(TweenTable::Row& row, float easedProgress) {
        auto& self = static_cast<ValueTween&>(*row.core);
        self.template CoreSetter<Setter>()(
            Math::Add(self._frame.start, Math::Scale(self._frame.change, easedProgress)));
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
        _call = nullptr;
        _frameInRow = false;
        if (_release) {
            const auto release = _release;
            _release = nullptr;
            release(_setter);
        }
    }

    // The members read every frame first, next to each other.
    Frame _frame;
    alignas(void*) unsigned char _setter[setterSpace];
    void (*_call)(ValueTween& self, const Value& value) = nullptr;
    void (*_release)(void* setter) = nullptr;
    bool _frameInRow = false;
};

template <typename Value>
template <typename Setter>
TweenTable::Write ValueTween<Value>::SetSetter(Setter&& setter) {
    using Kept = std::decay_t<Setter>;
    ReleaseSetter();
    if (IsEmpty(setter)) {
        return nullptr;
    }
    if constexpr (keptInRow<Kept>) {
        TweenTable::Row& home = table->rows[row];
        ::new (static_cast<void*>(home.payload)) Frame();
        ::new (static_cast<void*>(home.payload + SetterOffset<Kept>())) Kept(std::forward<Setter>(setter));
        _frameInRow = true;
        _call = [](ValueTween& self, const Value& value) {
            Kept copy = RowSetter<Kept>(self.table->rows[self.row]);
            copy(value);
        };
        return &ValueTween::WriteFromRow<Kept>;
    } else {
        if constexpr (keptInPlace<Kept>) {
            ::new (static_cast<void*>(_setter)) Kept(std::forward<Setter>(setter));
            _release = [](void* space) { std::destroy_at(std::launder(reinterpret_cast<Kept*>(space))); };
        } else {
            ::new (static_cast<void*>(_setter)) Kept*(new Kept(std::forward<Setter>(setter)));
            _release = [](void* space) { delete *std::launder(reinterpret_cast<Kept**>(space)); };
        }
        _call = [](ValueTween& self, const Value& value) { self.template CoreSetter<Kept>()(value); };
        return &ValueTween::WriteFromCore<Kept>;
    }
}

} // namespace Tween
