#pragma once

#include <cstddef>
#include <new>
#include <thread>
#include <vector>

namespace Game {

// Freed blocks of one size kept for the next allocation on the thread that first asked: records made and freed
// on every hit (damage records, statuses) are served faster from here than by the general allocator. Another
// thread's allocations and frees go to the general allocator. Never destroyed, so that a record freed late in the
// process's exit still finds it (the blocks it keeps stay reachable).
class BlockShelf {
public:
    explicit BlockShelf(std::size_t size) : size_(size), owner_(std::this_thread::get_id()) {}
    void* Take() {
        if (blocks_.empty() || std::this_thread::get_id() != owner_) return ::operator new(size_);
        void* block = blocks_.back();
        blocks_.pop_back();
        return block;
    }
    void Give(void* block) {
        if (blocks_.size() < kKept && std::this_thread::get_id() == owner_)
            blocks_.push_back(block);
        else
            ::operator delete(block);
    }

private:
    static constexpr std::size_t kKept = 64;
    std::size_t size_;
    std::thread::id owner_;
    std::vector<void*> blocks_;
};

// An allocator whose single-object allocations come from the shelf of their size (for std::allocate_shared).
template <class T> struct ShelvedAllocator {
    using value_type = T;
    ShelvedAllocator() = default;
    template <class U> ShelvedAllocator(const ShelvedAllocator<U>&) {}
    static BlockShelf& Shelf() {
        static BlockShelf& shelf = *new BlockShelf(sizeof(T));
        return shelf;
    }
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(n == 1 ? Shelf().Take() : ::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1)
            Shelf().Give(p);
        else
            ::operator delete(p);
    }
    template <class U> bool operator==(const ShelvedAllocator<U>&) const { return true; }
};

} // namespace Game
