// Large blocks through anonymous memory maps, with huge pages asked for where the system has them.
#include "platform/large_blocks.h"

#if defined(__linux__)

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace
{

std::size_t roundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

std::size_t pageSize()
{
    return std::size_t(sysconf(_SC_PAGESIZE));
}

} // namespace

void* reserveLargeBlock(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    // Only the whole 2 MiB stretches of the block take huge pages; its last part, in ordinary
    // pages, is only as long as asked for, so that the block holds no memory beyond its bytes.
    const std::size_t size = roundUp(bytes, pageSize());
    // Mapped 2 MiB larger, so that an aligned start can be cut out of it; the parts before and
    // after it are unmapped again.
    const std::size_t mapped = size + kLargeBlockAlignment;
    void* map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t start = roundUp(base, kLargeBlockAlignment);
    if (start > base)
        munmap(map, start - base);
    const std::uintptr_t tail = start + size;
    if (base + mapped > tail)
        munmap(reinterpret_cast<void*>(tail), base + mapped - tail);
    void* block = reinterpret_cast<void*>(start);
    // Only advice: without transparent huge pages the block is ordinary memory.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void releaseLargeBlock(void* block, std::size_t bytes)
{
    if (block)
        munmap(block, roundUp(bytes, pageSize()));
}

void discardLargeBlockPages(void* start, std::size_t bytes)
{
    const std::size_t page = pageSize();
    const std::uintptr_t from = roundUp(reinterpret_cast<std::uintptr_t>(start), page);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void adviseHugePages(void* start, std::size_t bytes)
{
    const std::uintptr_t from = roundUp(reinterpret_cast<std::uintptr_t>(start), kLargeBlockAlignment);
    const std::uintptr_t to
        = (reinterpret_cast<std::uintptr_t>(start) + bytes) / kLargeBlockAlignment * kLargeBlockAlignment;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

#else

// Elsewhere the caller allocates as usual.
void* reserveLargeBlock(std::size_t)
{
    return nullptr;
}

void releaseLargeBlock(void*, std::size_t) { }

void discardLargeBlockPages(void*, std::size_t) { }

void adviseHugePages(void*, std::size_t) { }

#endif
