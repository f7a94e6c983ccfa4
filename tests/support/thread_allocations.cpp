// Counts every malloc, calloc and realloc per thread and hands each to the C library's own
// allocator, so that free and the rest of the heap work as ever. Defined in the program, these
// come before the C library's for every library of the process.
#include "support/thread_allocations.h"

#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
}

namespace
{

// The program's own thread-local storage: reached without a call that could allocate.
thread_local std::uint64_t t_allocations = 0;

} // namespace

extern "C" void* malloc(std::size_t bytes) noexcept
{
    ++t_allocations;
    return __libc_malloc(bytes);
}

extern "C" void* calloc(std::size_t count, std::size_t bytes) noexcept
{
    ++t_allocations;
    return __libc_calloc(count, bytes);
}

extern "C" void* realloc(void* block, std::size_t bytes) noexcept
{
    ++t_allocations;
    return __libc_realloc(block, bytes);
}

std::uint64_t threadAllocations()
{
    return t_allocations;
}
