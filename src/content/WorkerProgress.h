#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace Game {

// The progress of one background job of a patch helper (LZMA coding, pack extraction, packing): the value last
// reported, the value last passed on to the caller's callback, failure, and the worker thread. The values are read
// from any thread; the callback runs on the thread that reports.
class WorkerProgress {
public:
    using Callback = std::function<void(float)>;

    // Clears the values and failure, keeps the callback and reports 0 to it.
    void Begin(Callback callback);
    // Stores the value and passes it on when it differs from the last one passed on.
    void Report(float value);
    // Stores 1 and passes it on in any case.
    void ReportDone();
    void SetFailed() { failed_ = true; }

    float Progress() const { return progress_; }
    float LastProgress() const { return lastProgress_; }
    bool Failed() const { return failed_; }

    // Waits for the job before, then Begin with the callback and runs the job on the worker thread.
    void Start(Callback callback, std::function<void()> job);
    // Waits for the worker thread's job, if any.
    void Join();

private:
    std::atomic<float> progress_{0};
    std::atomic<float> lastProgress_{0};
    std::atomic<bool> failed_{false};
    std::mutex callbackMutex_;
    Callback callback_;
    std::mutex workerMutex_;
    // Declared last so that it is joined before the rest goes away.
    std::jthread worker_;
};

} // namespace Game
