// A software driver asks the allocator for the memory of each texture and clears it as it makes the texture. For a
// large picture decoded in the background, that memory is to be ready with its pages mapped in, so that making the
// texture does not fault thousands of them in on the game's thread.

#include "engine/render/DriverMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr std::size_t kTexture = std::size_t{24} << 20;
/// As a driver rounds a texture's rows up.
constexpr std::size_t kAsked = kTexture + 64 * 1024;

/// The share of the block's pages that are mapped in.
double residentShare(void* block, std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const std::size_t pages = (reinterpret_cast<std::uintptr_t>(block) + bytes - start + page - 1) / page;
    std::vector<unsigned char> resident(pages);
    if (mincore(reinterpret_cast<void*>(start), pages * page, resident.data()) != 0)
        return -1;
    return static_cast<double>(std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; })) /
           static_cast<double>(pages);
}

void* askAsTheDriverDoes(std::size_t bytes)
{
    void* block = nullptr;
    EXPECT_EQ(posix_memalign(&block, 64, bytes), 0);
    return block;
}

TEST(DriverMemory, ALargeTextureThatWasMadeReadyGetsMemoryWhosePagesAreMappedIn)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer hands out every block itself";
#endif
    // Nothing is made ready until the driver is seen to ask for large blocks.
    driverMemory::prepare(kTexture);
    void* unprepared = askAsTheDriverDoes(kAsked);
    EXPECT_LT(residentShare(unprepared, kAsked), 0.1);
    std::free(unprepared);

    driverMemory::prepare(kTexture);
    void* prepared = askAsTheDriverDoes(kAsked);
    EXPECT_EQ(residentShare(prepared, kAsked), 1);
    std::free(prepared);

    // One that is not taken is given back, and the next request gets fresh memory again.
    driverMemory::prepare(kTexture);
    driverMemory::forget(kTexture);
    void* after = askAsTheDriverDoes(kAsked);
    EXPECT_LT(residentShare(after, kAsked), 0.1);
    std::free(after);
}

} // namespace
