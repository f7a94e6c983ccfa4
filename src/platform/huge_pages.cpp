// Huge-page advice through madvise where the system has it.
#include "platform/huge_pages.h"

#if defined(__linux__)

#include <cstdint>
#include <sys/mman.h>

void adviseHugePages(void* start, std::size_t bytes)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t from = (begin + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    const std::uintptr_t to = (begin + bytes) / kHugePageSize * kHugePageSize;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

#else

void adviseHugePages(void*, std::size_t) { }

#endif
