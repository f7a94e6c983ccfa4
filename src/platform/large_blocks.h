// Large zero-filled memory blocks for bulk readers that fill hundreds of megabytes at once: the
// block is aligned to 2 MiB and the kernel is asked to back it with huge pages, so that its
// first touch costs one page fault per 2 MiB instead of one per 4 KiB.
#pragma once

#include <cstddef>

// Reserves `bytes` of zero-filled memory starting at a multiple of kLargeBlockAlignment, or
// returns nullptr when the system gives none (the caller then allocates as usual).
void* reserveLargeBlock(std::size_t bytes);
// Gives back a block of reserveLargeBlock() with the size it was reserved with.
void releaseLargeBlock(void* block, std::size_t bytes);
// Gives the memory of the whole pages inside [start, start + bytes) of a block back to the
// system: a part of the block that is no longer used holds no memory. The range reads as zero
// afterwards.
void discardLargeBlockPages(void* start, std::size_t bytes);

// Asks the kernel to back the whole 2 MiB stretches inside [start, start + bytes) with huge pages
// when they are first touched: for a large buffer allocated as usual and not yet written.
void adviseHugePages(void* start, std::size_t bytes);

inline constexpr std::size_t kLargeBlockAlignment = std::size_t(2) << 20;
