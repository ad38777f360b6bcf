// Memory for objects and components: blocks of a few sizes, carved in creation order from large chunks.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

/// Hands out blocks of up to kLargestBlock bytes, each size (rounded up to kGranule) from its own chunks
/// of many blocks, so that things made one after another lie next to each other and the per-frame loops
/// over them walk memory in order instead of chasing pointers across the heap. A freed block goes back to
/// its size's free list and is the next one handed out for that size: a world that spawns and despawns
/// for hours reuses its blocks and does not grow. Chunks are carved in turn from slabs of kSlabBytes,
/// which on Linux are asked to be backed by huge pages: tens of thousands of objects then need a few
/// address translation entries instead of thousands, and the loops that visit them all once a step stop
/// waiting on page walks. Slabs are returned when the pool is destroyed; the shared pool lives as long as
/// the process. Larger sizes go to the global allocator, and on Linux from half a slab on get whole slabs
/// of their own, returned as they are freed.
/// Under AddressSanitizer free blocks and the unused ends of chunks are poisoned, so reading a freed
/// object is still reported (until its block is handed out again), and so is freeing a block twice.
/// Safe to use from several threads.
class BlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestBlock = 1024;
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    /// One huge page of x86-64 and of 64-bit Arm with 4 KiB pages.
    static constexpr std::size_t kSlabBytes = 2 * 1024 * 1024;

    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// The pool of every object and component.
    static BlockPool& Shared();

    /// A block of at least `size` bytes, aligned for any standard type; blocks of a size that is a
    /// multiple of a power of two up to kChunkBytes lie on a multiple of it (chunks are aligned to their
    /// size, and blocks follow each other from a chunk's start).
    void* Allocate(std::size_t size);
    /// Gives back a block from Allocate; `size` must be the size it was asked for.
    void Free(void* block, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SlabDeleter {
        void operator()(std::byte* slab) const noexcept;
    };
    using Slab = std::unique_ptr<std::byte, SlabDeleter>;
    struct SizeClass {
        FreeBlock* freeList = nullptr;
        /// The part of the newest chunk not handed out yet.
        std::byte* unused = nullptr;
        std::byte* end = nullptr;
    };

    /// A fresh chunk of kChunkBytes, from the newest slab while it lasts.
    std::byte* TakeChunk();

    std::mutex mutex_;
    std::array<SizeClass, kLargestBlock / kGranule> classes_;
    std::vector<Slab> slabs_;
    /// Chunks handed out of the newest slab.
    std::size_t slabChunksTaken_ = kSlabBytes / kChunkBytes;
};

/// A base for the records that systems keep beside objects and read with them every step, so that they
/// come from the shared pool too. A record aligned beyond the standard types must have a size that is a
/// multiple of its alignment (as alignas makes it).
struct Pooled {
    static void* operator new(std::size_t size) { return BlockPool::Shared().Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return InPool(size, align) ? BlockPool::Shared().Allocate(size) : ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockPool::Shared().Free(block, size);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        if (InPool(size, align)) {
            BlockPool::Shared().Free(block, size);
        } else {
            ::operator delete(block, align);
        }
    }

private:
    /// Whether a pool block of `size` bytes lies on a multiple of `align`.
    static bool InPool(std::size_t size, std::align_val_t align) {
        return size % static_cast<std::size_t>(align) == 0 && size <= BlockPool::kLargestBlock;
    }
};

/// A standard allocator on the shared pool, for the small records that live and die with an object
/// (its handles' liveness flag), so that they lie beside it too.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    explicit PoolAllocator(const PoolAllocator<U>& /*other*/) {}
    // T may itself be a pointer (a list of records): its own size is the one meant.
    T* allocate(std::size_t count) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        return static_cast<T*>(BlockPool::Shared().Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        BlockPool::Shared().Free(block, count * sizeof(T));
    }
    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace engine
