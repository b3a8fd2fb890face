#pragma once

#include "foundation/awaiters/ASignalAwaiter.h"
#include "foundation/awaiters/SignalAwaiter.h"

namespace OrvelSignals {

// Awaiters for the four signal forms. Each call makes a new awaiter bound to the signal, so every
// await waits for its own next dispatch.
struct ASignalsAsync {
    static ASignalAwaiter GetAwaiter(ASignal<>& signal) { return ASignalAwaiter(signal); }
    template <typename T>
    static SignalAwaiter<T> GetAwaiter(ASignal<T>& signal) {
        return SignalAwaiter<T>(signal);
    }
    template <typename T, typename U>
    static SignalAwaiter<T, U> GetAwaiter(ASignal<T, U>& signal) {
        return SignalAwaiter<T, U>(signal);
    }
    template <typename T, typename U, typename V>
    static SignalAwaiter<T, U, V> GetAwaiter(ASignal<T, U, V>& signal) {
        return SignalAwaiter<T, U, V>(signal);
    }
};

// So that a signal can be awaited directly: co_await signal.
inline ASignalAwaiter operator co_await(ASignal<>& signal) {
    return ASignalsAsync::GetAwaiter(signal);
}
template <typename T>
SignalAwaiter<T> operator co_await(ASignal<T>& signal) {
    return ASignalsAsync::GetAwaiter(signal);
}
template <typename T, typename U>
SignalAwaiter<T, U> operator co_await(ASignal<T, U>& signal) {
    return ASignalsAsync::GetAwaiter(signal);
}
template <typename T, typename U, typename V>
SignalAwaiter<T, U, V> operator co_await(ASignal<T, U, V>& signal) {
    return ASignalsAsync::GetAwaiter(signal);
}

} // namespace OrvelSignals
