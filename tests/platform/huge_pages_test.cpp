// Tests of the page advice for large buffers (advice only: it never changes what a buffer holds)
// and of the heap reserve taken in huge pages and the giving back of freed memory, which change
// how the whole process allocates and so run in processes of their own.
#include "platform/huge_pages.h"
#include "support/resident_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

struct Mapping {
    bool heap = false; // the program's main heap ("[heap]")
    bool advised = false; // advised for huge pages ("hg" among its flags)
};

// The mapping that holds `address`, as the kernel lists it.
Mapping mappingOf(const void* address)
{
    Mapping found;
    FILE* maps = std::fopen("/proc/self/smaps", "r");
    if (!maps)
        return found;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        // A mapping's first line starts with its range: "55d0c0a00000-55d0c0a21000 rw-p ...".
        unsigned long from = 0, to = 0;
        if (std::sscanf(line, "%lx-%lx ", &from, &to) == 2) {
            inside = at >= from && at < to;
            if (inside)
                found.heap = std::strstr(line, "[heap]") != nullptr;
        } else if (inside && std::strncmp(line, "VmFlags:", 8) == 0) {
            found.advised = std::strstr(line, " hg") != nullptr;
        }
    }
    std::fclose(maps);
    return found;
}

// A large block after the reserve lies in the heap's advised stretch, and comes back there when
// freed and asked for again, without the heap growing.
void largeBlocksComeFromTheReserve()
{
    constexpr std::size_t kBlock = std::size_t(8) << 20; // mapped apart by default
    reserveHugePageHeap(std::size_t(64) << 20);
    char* const end = static_cast<char*>(sbrk(0));
    char* const block = static_cast<char*>(std::malloc(kBlock));
    const Mapping middle = mappingOf(block + kBlock / 2);
    std::free(block);
    char* const again = static_cast<char*>(std::malloc(kBlock));
    const bool kept = again == block && static_cast<char*>(sbrk(0)) == end;
    std::free(again);
    std::fprintf(stderr, "heap %d advised %d kept %d\n", middle.heap, middle.advised, kept);
    std::exit(middle.heap && middle.advised && kept ? 0 : 1);
}

// Pages of [from, to) in memory.
std::size_t residentPages(char* from, char* to)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((std::size_t(to - from) + page - 1) / page);
    if (to <= from || mincore(from, std::size_t(to - from), pages.data()) != 0)
        return 0;
    std::size_t resident = 0;
    for (unsigned char p : pages)
        resident += p & 1;
    return resident;
}

// The reserve's whole huge-page stretches hold no page in memory once it is made but the first
// page of its topmost block: a page touched in a stretch would have the kernel fill the stretch to
// a whole huge page in the background.
void reserveHoldsNoMemory()
{
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    reserveHugePageHeap(std::size_t(64) << 20);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    char* const from = reinterpret_cast<char*>((before + kHugePageSize - 1) / kHugePageSize * kHugePageSize);
    char* const to = reinterpret_cast<char*>(after / kHugePageSize * kHugePageSize);
    const std::size_t resident = residentPages(from, to);
    std::fprintf(stderr, "reserved %ld MiB resident pages %zu\n", long((to - from) >> 20), resident);
    std::exit(to - from >= (std::ptrdiff_t(48) << 20) && resident <= 1 ? 0 : 1);
}

long residentMiB()
{
    return long(residentKilobytes() / 1024);
}

// 48 MiB of small blocks filled and freed stay resident in the reserved heap until they are
// given back; given back, the next large block still comes from an advised heap above, while the
// block left in use below lies in memory no longer advised (the kernel would otherwise fill its
// huge page's stretch again in the background).
void freedMemoryIsGivenBack()
{
    reserveHugePageHeap(std::size_t(64) << 20);
    constexpr std::size_t kBlock = 64 * 1024;
    constexpr std::size_t kFilled = std::size_t(48) << 20;
    std::vector<char*> blocks;
    blocks.reserve(kFilled / kBlock); // grown among the blocks, the list would be one in use
    for (std::size_t taken = 0; taken < kFilled; taken += kBlock) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        std::memset(blocks.back(), 1, kBlock);
    }
    const long filled = residentMiB();
    char* const inUse = blocks[blocks.size() / 2];
    for (char* block : blocks) {
        if (block != inUse)
            std::free(block);
    }
    const long freed = residentMiB();
    giveBackFreedMemory();
    const long givenBack = residentMiB();
    const Mapping used = mappingOf(inUse);
    // Larger than the 24 MiB freed below the block in use: it comes from the top.
    constexpr std::size_t kLarge = std::size_t(28) << 20;
    char* const block = static_cast<char*>(std::malloc(kLarge));
    const Mapping middle = mappingOf(block + kLarge / 2);
    std::free(block);
    std::free(inUse);
    std::fprintf(stderr, "filled %ld freed %ld given back %ld\n", filled, freed, givenBack);
    const bool kept = freed > filled - 8;
    const bool returned = givenBack < freed - 40;
    std::fprintf(stderr, "kept %d returned %d heap %d advised %d in use advised %d\n", kept, returned,
        middle.heap, middle.advised, used.advised);
    std::exit(kept && returned && middle.heap && middle.advised && used.heap && !used.advised ? 0 : 1);
}

// 48 MiB of small blocks that another thread filled and freed are given back as well: the freed
// memory of a worker thread stays in no heap of its own.
void freedMemoryOfAThreadIsGivenBack()
{
    reserveHugePageHeap(std::size_t(64) << 20);
    const long before = residentMiB();
    long filled = 0;
    std::thread worker([&filled] {
        constexpr std::size_t kBlock = 64 * 1024;
        std::vector<char*> blocks;
        for (std::size_t taken = 0; taken < (std::size_t(48) << 20); taken += kBlock) {
            blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
            std::memset(blocks.back(), 1, kBlock);
        }
        filled = residentMiB();
        for (char* block : blocks)
            std::free(block);
    });
    worker.join();
    giveBackFreedMemory();
    const long givenBack = residentMiB();
    std::fprintf(stderr, "before %ld filled %ld given back %ld\n", before, filled, givenBack);
    const bool returned = filled > before + 40 && givenBack < filled - 40;
    std::fprintf(stderr, "returned %d\n", returned);
    std::exit(returned ? 0 : 1);
}

// Blocks another thread takes and fills while the freed memory is given back again and again (the
// reserve grown anew each time) keep every byte: they may lie between the reserve's blocks.
void blocksOfAnotherThreadKeepTheirBytes()
{
    reserveHugePageHeap(std::size_t(64) << 20);
    std::atomic<bool> done = false;
    bool whole = true;
    std::thread worker([&done, &whole] {
        std::vector<std::pair<unsigned char*, std::size_t>> blocks;
        for (std::size_t n = 0; !done; ++n) {
            const std::size_t bytes = 48 + n % 5000;
            auto* block = static_cast<unsigned char*>(std::malloc(bytes));
            std::memset(block, int(n % 251 + 1), bytes);
            blocks.emplace_back(block, bytes);
            if (blocks.size() > 20000) {
                for (auto& [b, size] : blocks) {
                    whole = whole && b[0] == b[size - 1] && b[0] != 0;
                    std::free(b);
                }
                blocks.clear();
            }
        }
        for (auto& [b, size] : blocks) {
            whole = whole && b[0] == b[size - 1] && b[0] != 0;
            std::free(b);
        }
    });
    for (int round = 0; round < 200; ++round)
        giveBackFreedMemory();
    done = true;
    worker.join();
    std::fprintf(stderr, "whole %d\n", whole);
    std::exit(whole ? 0 : 1);
}

} // namespace

TEST(HugePageHeapTest, FreedMemoryIsGivenBackAndTheReserveStaysAdvised)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(freedMemoryIsGivenBack(), ::testing::ExitedWithCode(0),
        "kept 1 returned 1 heap 1 advised 1 in use advised 0");
}

TEST(HugePageHeapTest, TheReserveHoldsAtMostOnePageOnceMade)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(reserveHoldsNoMemory(), ::testing::ExitedWithCode(0), "resident pages [01]\n");
}

TEST(HugePageHeapTest, FreedMemoryOfAnotherThreadIsGivenBack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(freedMemoryOfAThreadIsGivenBack(), ::testing::ExitedWithCode(0), "returned 1");
}

TEST(HugePageHeapTest, BlocksAnotherThreadTakesMeanwhileKeepTheirBytes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(blocksOfAnotherThreadKeepTheirBytes(), ::testing::ExitedWithCode(0), "whole 1");
}

TEST(HugePageHeapTest, LargeBlocksComeFromTheAdvisedReserveAndStayThere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(largeBlocksComeFromTheReserve(), ::testing::ExitedWithCode(0), "heap 1 advised 1 kept 1");
}

TEST(HugePages, MappingForFillingKeepsEveryByte)
{
    // A buffer of several huge pages filled with a pattern; each case maps a stretch of it whose
    // ends fall inside pages, on page ends or on huge-page ends.
    struct Case {
        const char* name;
        std::size_t offset;
        std::size_t bytes;
    };
    const Case cases[] = {
        { "empty", 100, 0 },
        { "under the smallest mapped size", 100, 60 * 1024 },
        { "ends inside pages", 4095, 300 * 1024 + 17 },
        { "several megabytes from an odd address", 1, 3 * kHugePageSize },
        { "the whole buffer", 0, 5 * kHugePageSize },
    };
    std::vector<std::uint8_t> buffer(5 * kHugePageSize);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = std::uint8_t(i * 7 + i / 4096);
    const std::vector<std::uint8_t> original = buffer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mapForFilling(buffer.data() + c.offset, c.bytes);
        EXPECT_TRUE(buffer == original);
    }
}
