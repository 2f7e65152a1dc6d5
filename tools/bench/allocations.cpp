/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls to new
 * separately for each thread.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t glitzway::bench::AllocationCount() {
    return allocationCount;
}

// The standard library's forms for arrays call these.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    // malloc may answer null for size 0, which would pass for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    // Goes through the form above, so each allocation counts once.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
