#include "engine/device/MainThreadQueue.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace eng::device {

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) {
        // A throwing completion must not take the frame loop or the rest of the batch with it.
        try {
            task();
        } catch (const std::exception& e) {
            log::Error("Main-thread task failed: {}", e.what());
        } catch (...) {
            log::Error("Main-thread task failed with an unknown exception");
        }
    }
    return batch.size();
}

void MainThreadQueue::Clear() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
    // Destroyed outside the lock: a captured object's destructor may post again.
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

} // namespace eng::device
