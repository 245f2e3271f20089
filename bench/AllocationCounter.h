#pragma once

#include <atomic>
#include <cstddef>

// Counts every call of the global operator new in the program that includes
// AllocationCounter.cpp, so a benchmark can show what a step allocates.
extern std::atomic<long> gAllocations;
