/*
 * Keeps one count of unfinished background work for the whole process. Begin raises it and returns
 * a ticket, releasing the ticket lowers it, and WaitIdle sleeps until it reaches zero. One mutex
 * guards the count.
 */
#include "engine/base/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace eng {

namespace {

struct WorkCount {
    std::mutex mutex;
    std::condition_variable idle;
    int pending = 0;
};

WorkCount& Count() {
    static WorkCount count;
    return count;
}

} // namespace

BackgroundWork::Ticket& BackgroundWork::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        // Gives back this ticket's own unit before taking over the other's; otherwise the count
        // would never return to zero.
        Release();
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

void BackgroundWork::Ticket::Release() {
    if (!held_) return;
    // Cleared so that a repeated Release cannot lower the count twice.
    held_ = false;
    WorkCount& count = Count();
    std::lock_guard lock(count.mutex);
    if (--count.pending == 0) count.idle.notify_all();
}

BackgroundWork::Ticket BackgroundWork::Begin() {
    WorkCount& count = Count();
    std::lock_guard lock(count.mutex);
    ++count.pending;
    return Ticket(true);
}

int BackgroundWork::Pending() {
    WorkCount& count = Count();
    std::lock_guard lock(count.mutex);
    return count.pending;
}

bool BackgroundWork::WaitIdle(double seconds) {
    WorkCount& count = Count();
    std::unique_lock lock(count.mutex);
    // Zero, negative and NaN seconds all become a zero limit, which makes the call a plain check.
    const auto limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    return count.idle.wait_for(lock, limit, [&count] { return count.pending == 0; });
}

} // namespace eng
