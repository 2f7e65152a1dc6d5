#pragma once

#include <cstdint>

namespace glitzway::bench {

/// How often this thread has called `operator new`. What a C library takes with `malloc` is not counted.
std::int64_t AllocationCount();

}  // namespace glitzway::bench
