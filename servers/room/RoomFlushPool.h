#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "room/RoomSendRing.h"

namespace room {

class RoomLink;

// Writes the queued bytes of many links at once on a few threads. The room loop hands over the links of a step
// and waits until every one was written, so that a link is never touched by two threads and the loop's state is
// its own again when Flush returns; only the sends (most of a busy loop's time is in the kernel's send) run side
// by side. With no workers, or few links, the calling thread writes them alone. With the send ring asked for and
// the kernel's consent, the calling thread hands all the step's writes to the kernel in one call instead (no
// workers then); without the kernel's consent the pool writes as if the ring had not been asked for.
class RoomFlushPool {
public:
    explicit RoomFlushPool(int workers, bool sendRing = false);
    ~RoomFlushPool();
    RoomFlushPool(const RoomFlushPool&) = delete;
    RoomFlushPool& operator=(const RoomFlushPool&) = delete;

    // Writes each link's queue as far as its socket takes it. errors[i] is the errno of links[i]'s failed send,
    // 0 when its bytes went out or the socket would block.
    void Flush(const std::vector<RoomLink*>& links, std::vector<int>& errors);

    int Workers() const { return static_cast<int>(threads_.size()); }
    bool UsesRing() const { return ring_.IsOpen(); }

    // Below this many links a step's writes are not worth waking the workers for.
    static constexpr std::size_t kParallelFrom = 32;

private:
    void Work();
    void TakeShares();

    RoomSendRing ring_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    std::uint64_t generation_ = 0;
    int busy_ = 0;
    bool stop_ = false;
    const std::vector<RoomLink*>* links_ = nullptr;
    std::vector<int>* errors_ = nullptr;
    std::atomic<std::size_t> next_{0};
};

} // namespace room
