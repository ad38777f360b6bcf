// The block pool: size classes, free lists and chunk carving.
#include "engine/core/BlockPool.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define QUEN_HUGE_PAGE_SLABS 1
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define QUEN_POOL_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUEN_POOL_POISONING 1
#endif
#endif
#if defined(QUEN_POOL_POISONING)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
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

#if defined(QUEN_HUGE_PAGE_SLABS)
// `bytes` (whole slabs) on a slab boundary, where a huge page can back it: map a slab more and keep the
// aligned part.
std::byte* MapSlabs(std::size_t bytes) {
    constexpr std::size_t kSlab = BlockPool::kSlabBytes;
    const std::size_t mappedBytes = bytes + kSlab;
    void* mapped = mmap(nullptr, mappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    std::byte* slabs = start + (kSlab - address % kSlab) % kSlab;
    if (slabs != start) munmap(start, static_cast<std::size_t>(slabs - start));
    if (std::byte* tail = slabs + bytes; tail != start + mappedBytes)
        munmap(tail, static_cast<std::size_t>(start + mappedBytes - tail));
    // Only advice: where the system has no huge page to spare, small pages back it.
    madvise(slabs, bytes, MADV_HUGEPAGE);
#if defined(QUEN_POOL_POISONING)
    // The leak checker looks for pointers in the heap, not in mappings of our own: what pool blocks point
    // to (an object's child list, say) would look leaked.
    __lsan_register_root_region(slabs, bytes);
#endif
    return slabs;
}

void UnmapSlabs(void* slabs, std::size_t bytes) noexcept {
#if defined(QUEN_POOL_POISONING)
    __lsan_unregister_root_region(slabs, bytes);
#endif
    munmap(slabs, bytes);
}
#else
std::byte* MapSlabs(std::size_t bytes) {
    return static_cast<std::byte*>(::operator new (bytes, std::align_val_t{BlockPool::kChunkBytes}));
}

void UnmapSlabs(void* slabs, std::size_t /*bytes*/) noexcept {
    ::operator delete (slabs, std::align_val_t{BlockPool::kChunkBytes});
}
#endif

// Arrays from half a slab on (Bullet's pair cache at thousands of bodies, say) are read at random every
// step: they get slabs of their own.
#if defined(QUEN_HUGE_PAGE_SLABS)
constexpr std::size_t kSmallestOwnSlabs = BlockPool::kSlabBytes / 2;
#else
constexpr std::size_t kSmallestOwnSlabs = std::numeric_limits<std::size_t>::max();
#endif

std::size_t WholeSlabs(std::size_t bytes) {
    return (bytes + BlockPool::kSlabBytes - 1) / BlockPool::kSlabBytes * BlockPool::kSlabBytes;
}

}  // namespace

static_assert(BlockPool::kGranule % alignof(std::max_align_t) == 0);
static_assert(BlockPool::kSlabBytes % BlockPool::kChunkBytes == 0);

BlockPool::~BlockPool() = default;

void BlockPool::SlabDeleter::operator()(std::byte* slab) const noexcept {
    Unpoison(slab, kSlabBytes);
    UnmapSlabs(slab, kSlabBytes);
}

BlockPool& BlockPool::Shared() {
    // Never destroyed: objects held by other static state may be freed after this file's statics are gone.
    static BlockPool* const shared = new BlockPool;
    return *shared;
}

void* BlockPool::Allocate(std::size_t size) {
    if (size >= kSmallestOwnSlabs) return MapSlabs(WholeSlabs(size));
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
        sizeClass.unused = TakeChunk();
        sizeClass.end = sizeClass.unused + kChunkBytes - kChunkBytes % blockBytes;
        Poison(sizeClass.unused, kChunkBytes);
    }
    std::byte* block = sizeClass.unused;
    sizeClass.unused += blockBytes;
    Unpoison(block, blockBytes);
    return block;
}

std::byte* BlockPool::TakeChunk() {
    if (slabChunksTaken_ == kSlabBytes / kChunkBytes) {
        slabs_.emplace_back(MapSlabs(kSlabBytes));
        slabChunksTaken_ = 0;
    }
    return slabs_.back().get() + kChunkBytes * slabChunksTaken_++;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size >= kSmallestOwnSlabs) {
        UnmapSlabs(block, WholeSlabs(size));
        return;
    }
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
