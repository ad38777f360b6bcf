// The block pool: creation order in memory, reuse of freed blocks, alignment, sizes beyond the pool.
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace quentest {
namespace {

using engine::BlockPool;

uintptr_t Address(const void* block) {
    return reinterpret_cast<uintptr_t>(block);
}

TEST(BlockPoolTest, BlocksOfOneSizeFollowEachOtherInCreationOrder) {
    BlockPool pool;
    std::vector<void*> blocks;
    // Sizes round up to whole granules: 136 bytes take 144, and blocks of other sizes lie elsewhere.
    for (int i = 0; i < 100; ++i) {
        blocks.push_back(pool.Allocate(136));
        pool.Allocate(40);
    }
    for (size_t i = 1; i < blocks.size(); ++i) {
        EXPECT_EQ(Address(blocks[i]) - Address(blocks[i - 1]), 144u) << i;
        EXPECT_EQ(Address(blocks[i]) % alignof(std::max_align_t), 0u);
    }
}

TEST(BlockPoolTest, AFreedBlockIsTheNextOfItsSizeAndChunksGrowWhenFull) {
    BlockPool pool;
    void* first = pool.Allocate(64);
    void* second = pool.Allocate(64);
    std::memset(second, 0xab, 64);
    pool.Free(first, 64);
    EXPECT_NE(pool.Allocate(32), first);
    EXPECT_EQ(pool.Allocate(64), first);
    // More than a chunk's worth: every block distinct and writable.
    std::vector<void*> many;
    for (size_t i = 0; i < 2 * BlockPool::kChunkBytes / 1024; ++i) {
        many.push_back(pool.Allocate(1000));
        std::memset(many.back(), static_cast<int>(i), 1000);
    }
    for (size_t i = 1; i < many.size(); ++i) EXPECT_NE(many[i], many[i - 1]);
    for (void* block : many) pool.Free(block, 1000);
    EXPECT_EQ(static_cast<unsigned char*>(second)[63], 0xab);
}

TEST(BlockPoolTest, SizesBeyondTheLargestBlockAreWholeAndGoBack) {
    BlockPool pool;
    // Just past the pool's blocks, just past half a slab (slabs of its own on Linux), several slabs.
    for (const size_t size :
         {BlockPool::kLargestBlock + 1, BlockPool::kSlabBytes / 2 + 1, 3 * BlockPool::kSlabBytes}) {
        for (int round = 0; round < 3; ++round) {
            auto* big = static_cast<unsigned char*>(pool.Allocate(size));
            EXPECT_EQ(Address(big) % alignof(std::max_align_t), 0u) << size;
            std::memset(big, round, size);
            EXPECT_EQ(big[size - 1], round) << size;
            pool.Free(big, size);
        }
    }
    pool.Free(nullptr, 16);
}

/// Records as systems keep them: aligned to a cache line, one that fits a block and one that does not.
struct alignas(64) LineRecord : engine::Pooled {
    char bytes[192];
};
struct alignas(64) LargeRecord : engine::Pooled {
    char bytes[2 * BlockPool::kLargestBlock];
};

TEST(BlockPoolTest, BlocksLieOnTheLargestPowerOfTwoOfTheirSizeAcrossSlabs) {
    BlockPool pool;
    // More than a slab's worth of 768-byte blocks (a multiple of 256) and of 64-byte ones.
    for (size_t i = 0; i < BlockPool::kSlabBytes / 768 + 100; ++i) {
        ASSERT_EQ(Address(pool.Allocate(768)) % 256, 0u) << i;
        ASSERT_EQ(Address(pool.Allocate(64)) % 64, 0u) << i;
    }
    std::vector<LineRecord*> lines;
    for (int i = 0; i < 100; ++i) lines.push_back(new LineRecord);
    auto* large = new LargeRecord;
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(Address(lines[i]) % 64, 0u) << i;
    EXPECT_EQ(Address(large) % 64, 0u);
    std::memset(large->bytes, 1, sizeof large->bytes);
    delete large;
    for (LineRecord* line : lines) delete line;
}

#if defined(__SANITIZE_ADDRESS__)
TEST(BlockPoolDeathTest, ReadingAFreedBlockIsReported) {
    BlockPool pool;
    auto* block = static_cast<volatile int*>(pool.Allocate(sizeof(int)));
    *block = 1;
    pool.Free(const_cast<int*>(block), sizeof(int));
    EXPECT_DEATH((void)*block, "use-after-poison");
}
#endif

}  // namespace
}  // namespace quentest
