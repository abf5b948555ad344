/*
 * Writes one step's links on the calling thread and the workers together, each pulling ranges of
 * indices from one atomic counter. Flush publishes the two vectors and a new generation under the
 * mutex, wakes the workers, takes shares itself, then waits for busy_ to reach zero. Only then
 * does it clear the pointers, so the caller's vectors need not outlive the call. One Flush must
 * end before the next begins, as they share this state.
 */
#include "room/RoomFlushPool.h"

#include <algorithm>

#include "room/RoomLink.h"

namespace room {

namespace {

// Links a thread takes at a time: small enough to even out, large enough to keep the shared counter cold.
constexpr std::size_t kShare = 8;

} // namespace

RoomFlushPool::RoomFlushPool(int workers, bool sendRing) {
    // With the ring open threads_ stays empty, and the destructor has nothing to join.
    if (sendRing && ring_.Open()) return;
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { Work(); });
}

RoomFlushPool::~RoomFlushPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    start_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void RoomFlushPool::TakeShares() {
    const std::vector<RoomLink*>& links = *links_;
    std::vector<int>& errors = *errors_;
    for (;;) {
        // Each call claims its own range: 20 links give shares from 0, 8 and 16, the last cut at
        // 20.
        const std::size_t first = next_.fetch_add(kShare, std::memory_order_relaxed);
        if (first >= links.size()) return;
        const std::size_t last = std::min(links.size(), first + kShare);
        for (std::size_t i = first; i < last; ++i)
            errors[i] = links[i]->WriteQueued();
    }
}

void RoomFlushPool::Flush(const std::vector<RoomLink*>& links, std::vector<int>& errors) {
    errors.assign(links.size(), 0);
    if (links.empty()) return;
    if (ring_.IsOpen()) {
        ring_.Flush(links, errors);
        return;
    }
    if (threads_.empty() || links.size() < kParallelFrom) {
        for (std::size_t i = 0; i < links.size(); ++i)
            errors[i] = links[i]->WriteQueued();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        links_ = &links;
        errors_ = &errors;
        next_.store(0, std::memory_order_relaxed);
        // Counts each worker, even one that wakes too late for a share, since it still reads the
        // pointers.
        busy_ = static_cast<int>(threads_.size());
        ++generation_;
    }
    start_.notify_all();
    TakeShares();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    links_ = nullptr;
    errors_ = nullptr;
}

void RoomFlushPool::Work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
        }
        TakeShares();
        {
            std::lock_guard lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }
}

} // namespace room
