// The heap reserve taken in huge pages. It changes how the whole process allocates, so each case
// runs in a process of its own.
#include "platform/huge_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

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

} // namespace

TEST(HugePageHeapTest, LargeBlocksComeFromTheAdvisedReserveAndStayThere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(largeBlocksComeFromTheReserve(), ::testing::ExitedWithCode(0), "heap 1 advised 1 kept 1");
}
