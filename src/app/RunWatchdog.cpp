/*
 * Holds one waiting thread whose outcome hangs on a flag guarded by the mutex: set before the
 * deadline it ends the thread quietly, otherwise the expiry action runs with the lock already
 * released.
 */
#include "app/RunWatchdog.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"

namespace app {

RunWatchdog::RunWatchdog(Clock::time_point start, double limitSeconds, Expired expired) : expired_(std::move(expired)) {
    if (limitSeconds <= 0 || !expired_) return;
    // Counted from the run's start, not from this constructor: a limit of 10 s ends the wait 10.5
    // s after the start.
    const auto deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds)) + kGrace;
    thread_ = std::thread([this, deadline, start] { Watch(deadline, start); });
}

RunWatchdog::~RunWatchdog() {
    Disarm();
    if (thread_.joinable()) thread_.join();
}

void RunWatchdog::Disarm() {
    {
        std::lock_guard lock(mutex_);
        disarmed_ = true;
    }
    wake_.notify_all();
}

void RunWatchdog::Watch(Clock::time_point deadline, Clock::time_point start) {
    {
        std::unique_lock lock(mutex_);
        // The predicate catches a disarm that came before the wait began and ignores spurious
        // wake-ups.
        if (wake_.wait_until(lock, deadline, [this] { return disarmed_; })) return;
    }
    expired_(std::chrono::duration<double>(Clock::now() - start).count());
}

RunWatchdog::Expired RunWatchdog::EndProcess(int exitCode) {
    return [exitCode](double elapsedSeconds) {
        eng::log::Error("time-out after {:.1f} s: the frame loop has not come back to check it; ending the process",
                        elapsedSeconds);
        if (auto* logger = spdlog::default_logger_raw()) logger->flush();
        std::fflush(nullptr);
        // _Exit runs no exit handlers and no static destructors.
        std::_Exit(exitCode);
    };
}

} // namespace app
