// Huge-page advice through madvise where the system has it.
#include "platform/huge_pages.h"

#if defined(__linux__)

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

void adviseHugePages(void* start, std::size_t bytes)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t from = (begin + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    const std::uintptr_t to = (begin + bytes) / kHugePageSize * kHugePageSize;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void reserveHugePageHeap(std::size_t bytes)
{
    // The largest block the heap may serve itself; larger ones are mapped apart.
    constexpr std::size_t kLargestHeapBlock = std::size_t(32) << 20;
    mallopt(M_MMAP_THRESHOLD, int(kLargestHeapBlock));
    // The reserved stretch is never given back: returned, the heap would grow again without the
    // advice.
    mallopt(M_TRIM_THRESHOLD, int(bytes + kLargestHeapBlock));
    char* const from = static_cast<char*>(sbrk(0));
    std::vector<void*> blocks;
    blocks.reserve(bytes / (kLargestHeapBlock / 2) + 1);
    for (std::size_t taken = 0; taken < bytes; taken += kLargestHeapBlock / 2)
        blocks.push_back(std::malloc(kLargestHeapBlock / 2));
    char* const to = static_cast<char*>(sbrk(0));
    for (void* block : blocks)
        std::free(block);
    if (to > from)
        adviseHugePages(from, std::size_t(to - from));
}

#else

void adviseHugePages(void*, std::size_t) { }
void reserveHugePageHeap(std::size_t) { }

#endif
