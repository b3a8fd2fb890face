#pragma once

#include <cstddef>

// Counts the heap allocations of the program (operator new is replaced in AllocationCounter.cpp).
namespace AllocationCounter {
std::size_t count();
}
