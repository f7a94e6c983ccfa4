// Page advice for large buffers that a bulk reader fills at once, and a heap in huge pages: a
// buffer of tens of megabytes filled in 4 KiB pages spends more time in page faults than in
// copying its bytes.
#pragma once

#include <cstddef>

// Asks the kernel to back the whole 2 MiB stretches inside [start, start + bytes) with huge pages
// when they are first touched: for a large buffer allocated as usual and not yet written. Only
// advice: where the system has no huge pages the buffer is ordinary memory.
void adviseHugePages(void* start, std::size_t bytes);

// Makes the next `bytes` of the program's main heap take huge pages when first touched: the heap
// is grown by that much address space at once (no memory is touched), advised, and kept; blocks up
// to 32 MiB come from it, and freed memory stays in it for the next use instead of going back to
// the system. Every thread allocates from this one heap. For a program whose start fills tens of
// megabytes of fresh memory in small and large blocks. Call it first thing in main, before other
// threads allocate.
void reserveHugePageHeap(std::size_t bytes);

// Gives the pages of the heap's freed memory back to the system, keeping the reserve of
// reserveHugePageHeap as advised address space. For the moments that free much memory at once:
// a project closed, a long job ended. Costs a walk over the free blocks and, for each hundred
// megabytes given back, some milliseconds; the memory given back is mapped afresh when used, in
// small pages below the heap's top (where the blocks still in use lie) and in huge pages above.
void giveBackFreedMemory();

// Maps every whole page of a buffer about to be filled in one call. Touched page by page, fresh
// memory traps into the kernel once per 4 KiB, each trap costing tens of microseconds on a
// virtual machine; one call does the same mapping without the traps. Contents are kept; a
// buffer that reuses resident memory, and one under 64 KiB, are left as they are.
void mapForFilling(void* start, std::size_t bytes);

inline constexpr std::size_t kHugePageSize = std::size_t(2) << 20;
