// Huge-page advice, prefaulting, the huge-page heap reserve and the giving back of freed heap
// memory, through madvise, mincore, mallopt and malloc_trim where the system has them.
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

namespace
{

// The stretch reserveHugePageHeap keeps free at the heap's top; 0 before it ran.
std::size_t reservedHeapBytes = 0;
// Where the heap's top stood when reserveHugePageHeap ran: the advised heap lies above it.
char* advisedHeapStart = nullptr;

// Grows the heap's free top by `bytes` of address space in blocks the heap serves itself, and
// advises the new stretch. The blocks' pages stay unmapped: the heap wrote its bookkeeping at each
// block's start, one page in every few huge pages' stretch, and left there the kernel's background
// merging would fill each such stretch to a whole huge page within minutes, tens of megabytes of
// memory nobody uses. The last block, the topmost, keeps the others apart from the heap's top as
// they are freed, so that the heap's own trim drops their pages, under the heap's lock: other
// threads allocate from this heap all the while, and a block one of them takes between ours keeps
// its data. Freed last, it joins the stretch to the top again; its own first page stays in memory.
void growAdvisedTop(std::size_t bytes, std::size_t blockBytes)
{
    char* const from = static_cast<char*>(sbrk(0));
    std::vector<void*> blocks;
    blocks.reserve(bytes / blockBytes + 1);
    for (std::size_t taken = 0; taken < bytes; taken += blockBytes)
        blocks.push_back(std::malloc(blockBytes));
    char* const to = static_cast<char*>(sbrk(0));
    if (blocks.empty())
        return;
    void* const topmost = blocks.back();
    blocks.pop_back();
    for (void* block : blocks)
        std::free(block);
    if (to > from)
        adviseHugePages(from, std::size_t(to - from));
    malloc_trim(0);
    std::free(topmost);
}

// The largest block the heap may serve itself; larger ones are mapped apart.
constexpr std::size_t kLargestHeapBlock = std::size_t(32) << 20;

} // namespace

void reserveHugePageHeap(std::size_t bytes)
{
    mallopt(M_MMAP_THRESHOLD, int(kLargestHeapBlock));
    // The reserved stretch is not given back as blocks are freed: returned, the heap would grow
    // again without the advice. giveBackFreedMemory returns freed memory at the moments that
    // free much of it.
    mallopt(M_TRIM_THRESHOLD, int(bytes + kLargestHeapBlock));
    // Under that threshold a heap of a thread's own would never shrink, and malloc_trim gives
    // back only the free pages between its blocks, not its free top: the pages compressed PDF
    // pages took in the export's threads stayed with the program. Every thread allocates from
    // the main heap instead, whose free memory giveBackFreedMemory returns whole; the threads
    // allocate little beside the main thread, so they seldom wait for each other.
    mallopt(M_ARENA_MAX, 1);
    reservedHeapBytes = bytes;
    advisedHeapStart = static_cast<char*>(sbrk(0));
    growAdvisedTop(bytes, kLargestHeapBlock / 2);
}

void giveBackFreedMemory()
{
    // Every free page of the heap goes back to the system: those between blocks in use are
    // dropped where they stand, and the free top is cut off.
    malloc_trim(0);
    if (reservedHeapBytes == 0)
        return;
    // Below the top, the blocks still in use lie scattered over the heap, a few pages in each
    // huge page's stretch. Still advised, the kernel's background merging would fill each such
    // stretch to a whole huge page again, minutes later: a closed large project's heap grew back
    // by a hundred megabytes. The advice goes; memory used there again is mapped in small pages.
    char* const top = static_cast<char*>(sbrk(0));
    if (top > advisedHeapStart)
        adviseWholeStretches(
            advisedHeapStart, std::size_t(top - advisedHeapStart), kPageSize, MADV_NOHUGEPAGE);
    // The cut-off top is grown again as address space alone, advised as at the start, so that
    // the next large piece of work fills huge pages as the first one did.
    growAdvisedTop(reservedHeapBytes, kLargestHeapBlock / 2);
}

#else

void adviseHugePages(void*, std::size_t) { }

void mapForFilling(void*, std::size_t) { }

void reserveHugePageHeap(std::size_t) { }

void giveBackFreedMemory() { }

#endif
