#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Game {

// One queued table: its asset name, its text and the table class's parse entry (none: no class registered).
struct ThreadStaticData {
    std::string Path;
    std::string Text;
    std::function<void(std::string_view text, bool force)> InitFunction;
};

// The parse queue of one table load. The main thread fills StaticDataList, then ParseData runs once, on one
// worker thread (StartWorker) or on the calling thread. The main thread reads only the atomics while it runs and
// no table before IsFinish is true: IsFinish is stored with release order after the last table, so a thread that
// reads it true (acquire) sees every table complete. A parse entry that throws is logged and the next table is
// parsed all the same; an entry that is none (no table class registered yet) is logged and skipped. Each parse
// entry runs inside a TableColumnCheck::Scope: a table lacking a column its rows read is named in the log.
class ThreadStaticDataControl {
public:
    explicit ThreadStaticDataControl(bool isFouce) : IsFouce(isFouce) {}
    // Waits for the worker, if one runs.
    ~ThreadStaticDataControl();
    ThreadStaticDataControl(const ThreadStaticDataControl&) = delete;
    ThreadStaticDataControl& operator=(const ThreadStaticDataControl&) = delete;

    const bool IsFouce;
    std::vector<ThreadStaticData> StaticDataList;

    bool IsFinish() const { return isFinish_.load(std::memory_order_acquire); }
    float LoadProgress() const { return loadProgress_.load(std::memory_order_relaxed); }
    int FinishCount() const { return finishCount_.load(std::memory_order_relaxed); }

    // Parses every queued table in queue order on the calling thread.
    void ParseData();
    // Runs ParseData on a new worker thread (once; later calls do nothing).
    void StartWorker();
    bool WorkerStarted() const { return worker_.joinable(); }
    // Waits for the worker to finish the queue, if one runs (shutdown). The thread that started it only.
    void Join();

private:
    std::atomic<bool> isFinish_{false};
    std::atomic<float> loadProgress_{0.0f};
    std::atomic<int> finishCount_{0};
    std::thread worker_;
};

} // namespace Game
