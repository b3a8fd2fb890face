#pragma once

#include "foundation/signals/ASignal.h"

namespace OrvelSignals {

// A signal owned by an object as a field (onDestroy, onClick, onChange, ...): it has no hub and never
// propagates. TheSignal<> is parameterless; up to two arguments.
template <typename... Args>
requires(sizeof...(Args) <= 2) class TheSignal : public ASignal<Args...> {
public:
    TheSignal() = default;
};

} // namespace OrvelSignals
