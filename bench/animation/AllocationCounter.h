#pragma once

#include <cstddef>

// Counts the program's heap allocations: every form of the global operator new is replaced in
// AllocationCounter.cpp, in this benchmark program only.
namespace AllocationCounter {
std::size_t count();
}
