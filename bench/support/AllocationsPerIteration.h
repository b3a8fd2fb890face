#pragma once

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstddef>

// Heap allocations per iteration as the "allocs" counter, made on the stack before a benchmark's loop:
// a cycle that allocates shows at once.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state)
        : _state(state)
        , _start(AllocationCounter::count()) {}
    ~AllocationsPerIteration() {
        _state.counters["allocs"] = benchmark::Counter(
            static_cast<double>(AllocationCounter::count() - _start), benchmark::Counter::kAvgIterations);
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& _state;
    std::size_t _start;
};
