#pragma once

#include <cstddef>

// Counts the program's heap allocations: a benchmark program that links bench_support has every form
// of the global operator new replaced (AllocationCounter.cpp), so that a figure can say how many
// allocations a cycle made.
namespace AllocationCounter {
std::size_t count();
}
