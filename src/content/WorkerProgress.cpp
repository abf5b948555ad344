/*
 * Carries a background job's progress from the reporting thread to a callback and to polling
 * readers, with one lock for the callback and another for replacing the worker.
 */
#include "content/WorkerProgress.h"

#include "engine/base/BackgroundWork.h"

namespace Game {

void WorkerProgress::Begin(Callback callback) {
    progress_ = 0;
    lastProgress_ = 0;
    failed_ = false;
    std::lock_guard lock(callbackMutex_);
    callback_ = std::move(callback);
    // Called with callbackMutex_ held, as in the report methods, so a callback must not report or
    // begin on this object.
    if (callback_) callback_(0);
}

void WorkerProgress::Report(float value) {
    progress_ = value;
    std::lock_guard lock(callbackMutex_);
    if (callback_ && value != lastProgress_.load()) {
        lastProgress_ = value;
        callback_(value);
    }
}

void WorkerProgress::ReportDone() {
    progress_ = 1;
    std::lock_guard lock(callbackMutex_);
    lastProgress_ = 1;
    if (callback_) callback_(1);
}

void WorkerProgress::Start(Callback callback, std::function<void()> job) {
    std::lock_guard workerLock(workerMutex_);
    // Joining before Begin keeps the earlier job from reporting to the new callback.
    if (worker_.joinable()) worker_.join();
    Begin(std::move(callback));
    // Pending work until the job has published its outcome (see eng::BackgroundWork).
    worker_ = std::jthread([job = std::move(job), ticket = eng::BackgroundWork::Begin()]() mutable {
        job();
        ticket.Release();
    });
}

void WorkerProgress::Join() {
    std::lock_guard workerLock(workerMutex_);
    if (worker_.joinable()) worker_.join();
}

} // namespace Game
