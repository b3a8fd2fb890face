#pragma once

#include "foundation/signals/ASignal.h"

namespace OrvelSignals {

// A signal owned by an object as a field (onDestroy, onClick, onChange, ...): it has no hub and never
// propagates. TheSignal<> is parameterless; up to two arguments.
template <typename... Args>
class TheSignal : public ASignal<Args...> {
    static_assert(sizeof...(Args) <= 2, "an owned signal carries up to two arguments");

public:
    TheSignal() = default;
};

} // namespace OrvelSignals
