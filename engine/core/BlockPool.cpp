// The block pool: size classes, free lists and chunk carving.
#include "engine/core/BlockPool.h"

#include <cassert>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUEN_POOL_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUEN_POOL_POISONING 1
#endif
#endif
#if defined(QUEN_POOL_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

void Poison([[maybe_unused]] const void* address, [[maybe_unused]] std::size_t size) {
#if defined(QUEN_POOL_POISONING)
    ASAN_POISON_MEMORY_REGION(address, size);
#endif
}

void Unpoison([[maybe_unused]] const void* address, [[maybe_unused]] std::size_t size) {
#if defined(QUEN_POOL_POISONING)
    ASAN_UNPOISON_MEMORY_REGION(address, size);
#endif
}

/// True when the block is already free (only known under AddressSanitizer).
[[maybe_unused]] bool AlreadyFree([[maybe_unused]] const void* block) {
#if defined(QUEN_POOL_POISONING)
    return __asan_address_is_poisoned(block) != 0;
#else
    return false;
#endif
}

std::size_t ClassIndex(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / BlockPool::kGranule;
}

}  // namespace

static_assert(BlockPool::kGranule % alignof(std::max_align_t) == 0);

BlockPool::~BlockPool() {
    for (const auto& chunk : chunks_) Unpoison(chunk.get(), kChunkBytes);
}

BlockPool& BlockPool::Shared() {
    // Never destroyed: objects held by other static state may be freed after this file's statics are gone.
    static BlockPool* const shared = new BlockPool;
    return *shared;
}

void* BlockPool::Allocate(std::size_t size) {
    if (size > kLargestBlock) return ::operator new(size);
    const std::size_t blockBytes = (ClassIndex(size) + 1) * kGranule;
    const std::lock_guard lock(mutex_);
    SizeClass& sizeClass = classes_[ClassIndex(size)];
    if (FreeBlock* block = sizeClass.freeList) {
        Unpoison(block, blockBytes);
        sizeClass.freeList = block->next;
        return block;
    }
    if (sizeClass.unused == sizeClass.end) {
        // Whole blocks only: the few bytes a block size leaves at the end of a chunk stay unused.
        chunks_.emplace_back(new std::byte[kChunkBytes]);  // left as it is: objects are built into it
        sizeClass.unused = chunks_.back().get();
        sizeClass.end = sizeClass.unused + kChunkBytes - kChunkBytes % blockBytes;
        Poison(sizeClass.unused, kChunkBytes);
    }
    std::byte* block = sizeClass.unused;
    sizeClass.unused += blockBytes;
    Unpoison(block, blockBytes);
    return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestBlock) {
        // Unsized: not every compiler enables sized deallocation by default.
        ::operator delete(block);
        return;
    }
    const std::size_t blockBytes = (ClassIndex(size) + 1) * kGranule;
    const std::lock_guard lock(mutex_);
    assert(!AlreadyFree(block) && "a pool block freed twice");
    SizeClass& sizeClass = classes_[ClassIndex(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.freeList;
    sizeClass.freeList = freed;
    Poison(block, blockBytes);
}

}  // namespace engine
