#pragma once

#include <cstdint>
#include <utility>

namespace eng {

// A shared "still alive" flag: an object holds one, and every weak reference to it holds a copy that reads false
// once the object is gone. Scene objects, and so their flags, belong to the main thread: the count is a plain
// integer, not an atomic one (references are copied on every hit, push and status, and a locked increment would
// cost more than the rest of the copy).
class AliveFlag {
public:
    AliveFlag() = default;
    static AliveFlag Make(bool alive) { return AliveFlag(new Block{alive, 1}); }

    AliveFlag(const AliveFlag& other) noexcept : block_(other.block_) {
        if (block_) ++block_->holders;
    }
    AliveFlag(AliveFlag&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    AliveFlag& operator=(const AliveFlag& other) noexcept {
        // The new block is held before the old one is let go, so a self-assignment keeps its hold; no temporary.
        if (other.block_) ++other.block_->holders;
        Release(std::exchange(block_, other.block_));
        return *this;
    }
    AliveFlag& operator=(AliveFlag&& other) noexcept {
        // Taken first, so a self-move keeps the block.
        Block* taken = std::exchange(other.block_, nullptr);
        Release(std::exchange(block_, taken));
        return *this;
    }
    ~AliveFlag() { Release(block_); }
    // Holds no flag any more.
    void Reset() noexcept { Release(std::exchange(block_, nullptr)); }

    // Whether a flag is held at all (a default flag holds none).
    explicit operator bool() const { return block_ != nullptr; }
    // The flag's value; a flag must be held.
    bool operator*() const { return block_->alive; }
    void Set(bool alive) { block_->alive = alive; }
    // Holders of this flag (0 for none): for tests.
    std::uint32_t Holders() const { return block_ ? block_->holders : 0; }

private:
    struct Block {
        bool alive;
        std::uint32_t holders;
    };
    explicit AliveFlag(Block* block) : block_(block) {}
    static void Release(Block* block) noexcept {
        if (block && --block->holders == 0) Free(block);
    }
    // Out of line (Object.cpp): the last holder's free is not inlined into every copy.
    static void Free(Block* block);
    Block* block_ = nullptr;
};

} // namespace eng
