#pragma once

#include <cstddef>

namespace zv {

// How often this thread has allocated with `new`; under AddressSanitizer, in any way.
std::size_t AllocationCount();

}  // namespace zv
