#include "engine/core/BlockPool.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr std::size_t kSize = 200;
using Pool = BlockPool<kSize, 8>;

std::uintptr_t address(void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(BlockPoolTest, BlocksLieSideBySideWithinRunsAndComeBackFirst)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "every block comes from the global allocator here";
#endif
    // Past the end of a run, wherever the first block falls in it.
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < 2 * kBlockRunSize / kSize + 2; ++i)
        blocks.push_back(Pool::take());

    int runs = 0;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        const std::uintptr_t previous = address(blocks[i - 1]);
        const std::uintptr_t block = address(blocks[i]);
        if (block == previous + kSize && block / kBlockRunSize == (block + kSize - 1) / kBlockRunSize)
            continue;
        // A new run starts on its own huge page, and the last one held as many blocks as fit.
        ++runs;
        EXPECT_EQ(block % kBlockRunSize, 0u) << i;
        EXPECT_GT(previous % kBlockRunSize + 2 * kSize, kBlockRunSize) << i;
    }
    EXPECT_GE(runs, 1);
    EXPECT_LE(runs, 2);

    Pool::give(blocks[7]);
    Pool::give(blocks[3]);
    EXPECT_EQ(Pool::take(), blocks[3]);
    EXPECT_EQ(Pool::take(), blocks[7]);
    for (void* block : blocks)
        Pool::give(block);
}

} // namespace
