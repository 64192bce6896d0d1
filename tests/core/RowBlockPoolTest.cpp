#include "core/RowBlockPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Blocks filled with their own byte keep it while others are taken and written: none overlaps another.
TEST(RowBlockPoolTest, BlocksOfEverySizeAreAlignedAndApart) {
    CRowBlockPool pool;
    std::vector<std::pair<char*, std::size_t>> blocks;
    const std::size_t sizes[] = {1, 8, 24, 500, 1448, 70 * 1024, 500};
    for (int round = 0; round < 40; ++round)
        for (std::size_t size : sizes) {
            char* block = pool.Take(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
            std::memset(block, int(blocks.size() % 251), size);
            blocks.emplace_back(block, size);
        }
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t at = 0; at < blocks[i].second; ++at)
            ASSERT_EQ(static_cast<unsigned char>(blocks[i].first[at]), i % 251) << "block " << i;
    for (const auto& [block, size] : blocks)
        pool.Give(block, size);
}

TEST(RowBlockPoolTest, GivenBlockServesTheNextOfItsSize) {
    CRowBlockPool pool;
    char* kept = pool.Take(504); // keeps the pool from emptying
    char* first = pool.Take(504);
    char* other = pool.Take(760);
    pool.Give(first, 504);
    char* wider = pool.Take(760);
    EXPECT_NE(wider, first);
    EXPECT_EQ(pool.Take(504), first);
    // More sizes than the pool keeps lists for: what it drops is never handed out over a live block.
    std::memset(kept, 'k', 504);
    std::memset(other, 'o', 760);
    std::vector<std::pair<char*, std::size_t>> taken;
    for (std::size_t size = 16; size <= 16 * 8; size += 16)
        taken.emplace_back(pool.Take(size), size);
    for (const auto& [block, size] : taken)
        pool.Give(block, size);
    for (const auto& [block, size] : taken)
        std::memset(pool.Take(size), 'x', size);
    EXPECT_EQ(std::string(kept, 504), std::string(504, 'k'));
    EXPECT_EQ(std::string(other, 760), std::string(760, 'o'));
}

} // namespace
