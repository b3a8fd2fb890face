#pragma once

#include "framework/kernel/balance/ValueProvider.h"
#include "platform/engine/assets/ClassInfo.h"

#include <functional>
#include <utility>

namespace OrvelCore::Game::Balance {

// A fixed number (the authored `_value`), or, once a getter is set, what the getter returns.
template <typename Base, typename T>
class SetValueProvider : public Base {
public:
    T value() override { return _valueGetter ? _valueGetter() : _value; }
    virtual void SetValue(T value) { _value = value; }
    void SetValueGetter(std::function<T()> getter) { _valueGetter = std::move(getter); }

    T _value{};

protected:
    std::function<T()> _valueGetter;
};

class SetIntValueProvider : public SetValueProvider<IntValueProvider, int> {
public:
    // The authored field "_value".
    static void Describe(Engine::ClassInfo<SetIntValueProvider, SetValueProvider<IntValueProvider, int>>& c) {
        c.Name("SetIntValueProvider");
        c.Field("_value", &SetIntValueProvider::_value);
    }
};

class SetFloatValueProvider : public SetValueProvider<FloatValueProvider, float> {
public:
    // The authored field "_value".
    static void
    Describe(Engine::ClassInfo<SetFloatValueProvider, SetValueProvider<FloatValueProvider, float>>& c) {
        c.Name("SetFloatValueProvider");
        c.Field("_value", &SetFloatValueProvider::_value);
    }
};

} // namespace OrvelCore::Game::Balance
