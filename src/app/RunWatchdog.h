#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace app {

// Keeps a run's --timeout however long one frame takes. The frame loop checks the limit between frames, so a frame
// that does not come back (content whose work grows without end inside one frame) would keep the run going past
// it. A thread of its own waits on the wall clock until the limit plus kGrace; unless the run was disarmed by
// then (it ended by itself), the expiry action runs on that thread. Disarming and the destructor wake and join it.
class RunWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    // Called with the seconds since the start once the limit and the grace have passed.
    using Expired = std::function<void(double elapsedSeconds)>;

    // The frame loop notices the limit within a frame; the watchdog acts only when it has not, half a second on.
    static constexpr std::chrono::milliseconds kGrace{500};

    // Watches the run that began at `start`; a limit of 0 or less watches nothing.
    RunWatchdog(Clock::time_point start, double limitSeconds, Expired expired);
    ~RunWatchdog();
    RunWatchdog(const RunWatchdog&) = delete;
    RunWatchdog& operator=(const RunWatchdog&) = delete;

    // The run has ended by itself: the expiry action will not run (unless it already has).
    void Disarm();

    // The expiry action of game-client: logs the time-out and ends the process with the exit code at once. The main
    // thread is inside a frame that may touch anything, so nothing is unwound or destroyed; the log is flushed.
    static Expired EndProcess(int exitCode);

private:
    void Watch(Clock::time_point deadline, Clock::time_point start);

    Expired expired_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool disarmed_ = false;
    std::thread thread_;
};

} // namespace app
