// Counts heap allocations made by this test program, to show that a settled frame makes none.
#pragma once

#include <cstddef>

namespace engine::test {

/// Every operator new since the program started.
std::size_t AllocationCount();

}  // namespace engine::test
