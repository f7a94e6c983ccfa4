// Huge-page advice, prefaulting and the huge-page heap reserve, through madvise, mincore and
// mallopt where the system has them.
#include "platform/huge_pages.h"

#if defined(__linux__)

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kSmallestMappedBuffer = 64 * 1024;

// Gives `advice` for the whole stretches of `unit` bytes inside [start, start + bytes): madvise
// takes whole pages, and a page only partly in the buffer may hold another allocation's data.
void adviseWholeStretches(void* start, std::size_t bytes, std::size_t unit, int advice)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t from = (begin + unit - 1) / unit * unit;
    const std::uintptr_t to = (begin + bytes) / unit * unit;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, advice);
}

// True when the first whole page from `start` on is resident: the buffer then
// reuses freed memory, whose pages are mapped already and would only be walked again.
bool firstPageResident(void* start)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    unsigned char resident = 0;
    void* const page = reinterpret_cast<void*>((begin + kPageSize - 1) / kPageSize * kPageSize);
    return mincore(page, kPageSize, &resident) == 0 && (resident & 1) != 0;
}

} // namespace

void adviseHugePages(void* start, std::size_t bytes)
{
    adviseWholeStretches(start, bytes, kHugePageSize, MADV_HUGEPAGE);
}

void mapForFilling(void* start, std::size_t bytes)
{
    if (bytes < kSmallestMappedBuffer || firstPageResident(start))
        return;
    // A kernel without MADV_POPULATE_WRITE (before 5.14) refuses it: the buffer then faults in
    // as it is filled, as any buffer does.
    adviseWholeStretches(start, bytes, kPageSize, MADV_POPULATE_WRITE);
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

void mapForFilling(void*, std::size_t) { }

void reserveHugePageHeap(std::size_t) { }

#endif
