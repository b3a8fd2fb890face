/*
 * Names one class for each kind of single value an owned signal can carry. Subscribing and
 * dispatching come from ASignal; the classes add nothing but a default constructor. Each is a type
 * of its own, so TheSignalInt and TheSignal<int> share the base ASignal<int> but do not convert to
 * one another.
 */
#pragma once

#include "foundation/signals/ASignal.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

#include <string>

namespace OrvelSignals {

// Owned signals carrying one value.
class TheSignalInt : public ASignal<int> {
public:
    TheSignalInt() = default;
};

class TheSignalUint : public ASignal<unsigned int> {
public:
    TheSignalUint() = default;
};

class TheSignalDouble : public ASignal<double> {
public:
    TheSignalDouble() = default;
};

class TheSignalFloat : public ASignal<float> {
public:
    TheSignalFloat() = default;
};

class TheSignalBool : public ASignal<bool> {
public:
    TheSignalBool() = default;
};

// Handlers bound to this signal receive the string by const reference, as Detail::Passed passes
// only scalars by value.
class TheSignalString : public ASignal<std::string> {
public:
    TheSignalString() = default;
};

class TheSignalColor : public ASignal<Engine::Color> {
public:
    TheSignalColor() = default;
};

class TheSignalVector2 : public ASignal<Engine::Vector2> {
public:
    TheSignalVector2() = default;
};

class TheSignalVector3 : public ASignal<Engine::Vector3> {
public:
    TheSignalVector3() = default;
};

class TheSignalVector4 : public ASignal<Engine::Vector4> {
public:
    TheSignalVector4() = default;
};

} // namespace OrvelSignals
