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
        AliveFlag copy(other);
        std::swap(block_, copy.block_);
        return *this;
    }
    AliveFlag& operator=(AliveFlag&& other) noexcept {
        AliveFlag taken(std::move(other));
        std::swap(block_, taken.block_);
        return *this;
    }
    ~AliveFlag() {
        if (block_ && --block_->holders == 0) Free(block_);
    }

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
    // Out of line (Object.cpp): the last holder's free is not inlined into every copy.
    static void Free(Block* block);
    Block* block_ = nullptr;
};

} // namespace eng
