#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"

#include <any>

namespace OrvelCore::Game::Balance {

// A scene component that hands a number to another component: a fixed authored number, a function set
// at run time, or an upgrade's current value. ValueProvider<> is the untyped base; ValueProvider<T>
// the typed one that consumers' fields name through IntValueProvider and FloatValueProvider.
template <typename T = void>
class ValueProvider;

template <>
class ValueProvider<void> : public Core::InjCoreBehaviour {
public:
    // The value as an untyped object.
    virtual std::any valueRaw() = 0;
};

template <typename T>
class ValueProvider : public ValueProvider<void> {
public:
    std::any valueRaw() override { return std::any(value()); }
    virtual T value() = 0;
};

class IntValueProvider : public ValueProvider<int> {};
class FloatValueProvider : public ValueProvider<float> {};

} // namespace OrvelCore::Game::Balance
