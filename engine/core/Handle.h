// Weak handles to objects and components: they read empty once their target is destroyed.
#pragma once

#include "engine/core/BlockPool.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace engine {

/// Shared liveness flag of an object or component; handles keep it, the owner clears it when it dies.
struct LifeToken {
    bool alive = true;
};

/// Base of everything a handle can point at.
class Lifetime {
public:
    Lifetime() : token_(NewToken()) {}
    // A copy is a new thing with a life of its own.
    Lifetime(const Lifetime&) : token_(NewToken()) {}
    // Assigning keeps the target's own token, so self-assignment is harmless too.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() { token_->alive = false; }

    // Objects and components come from the block pool, so that those made one after another (an
    // animal's object, transform and components, and the next animal's) lie together and the per-frame
    // loops over them read memory in order. Deleting through any base frees the right size: the
    // destructor is virtual.
    static void* operator new(std::size_t size) { return BlockPool::Shared().Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockPool::Shared().Free(block, size);
    }
    // Types aligned beyond the pool's blocks keep the global allocator.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t /*size*/, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }

protected:
    void MarkDead() { token_->alive = false; }

private:
    static std::shared_ptr<LifeToken> NewToken() {
        return std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>());
    }

    std::shared_ptr<LifeToken> token_;
};

/// A weak reference to an object or component. Reads as empty (null) after the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// The target, or nullptr when it was never set or has been destroyed.
    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const {
        T* target = get();
        assert(target && "dereferencing an empty handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
