#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace eng::device {

// Work handed to the main thread: any thread posts, the main thread drains once per frame (DeviceSystem), so
// completions of asynchronous services reach their callers between frames, never inside another thread.
class MainThreadQueue {
public:
    // Thread-safe. The task runs on the main thread during the next drain.
    void Post(std::function<void()> task);
    // Runs the tasks posted before this call, in posting order. Tasks posted while draining (also by the
    // tasks themselves) wait for the next drain, so a chain of completions advances one frame at a time.
    // Returns how many ran.
    std::size_t Drain();
    // Drops every waiting task without running it (tear-down between tests).
    void Clear();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace eng::device
