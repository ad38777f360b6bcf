// Bullet's allocations from the block pool.
#include "engine/physics/BulletMemory.h"

#include "engine/core/BlockPool.h"

#include <LinearMath/btAlignedAllocator.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

// Bullet gives back only the address: the block and its size are kept just before it.
struct alignas(BlockPool::kGranule) BlockHeader {
    void* block;
    std::size_t bytes;
};

void* Allocate(std::size_t size, int alignment) {
    // Pool blocks are only aligned for any standard type (8 bytes in the browser build): a wider
    // alignment takes room to move the start up.
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), alignof(BlockHeader));
    const std::size_t bytes = sizeof(BlockHeader) + (align - alignof(std::max_align_t)) + size;
    auto* block = static_cast<std::byte*>(BlockPool::Shared().Allocate(bytes));
    const auto first = reinterpret_cast<std::uintptr_t>(block + sizeof(BlockHeader));
    auto* start = block + ((first + align - 1) & ~(align - 1)) - reinterpret_cast<std::uintptr_t>(block);
    BlockHeader* header = reinterpret_cast<BlockHeader*>(start) - 1;
    header->block = block;
    header->bytes = bytes;
    return start;
}

void Free(void* address) {
    if (!address) return;
    const BlockHeader* header = static_cast<const BlockHeader*>(address) - 1;
    BlockPool::Shared().Free(header->block, header->bytes);
}

}  // namespace

BulletMemory::BulletMemory() {
    [[maybe_unused]] static const bool installed = [] {
        btAlignedAllocSetCustomAligned(&Allocate, &Free);
        return true;
    }();
}

}  // namespace engine
