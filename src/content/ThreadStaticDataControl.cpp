/*
 * Parses a queue of loaded tables one after another, on a worker or on the calling thread, and
 * publishes its progress through atomics that another thread may poll while the queue itself is
 * left alone.
 */
#include "content/ThreadStaticDataControl.h"

#include <exception>

#include "content/TableColumnCheck.h"
#include "engine/base/Log.h"

namespace Game {

ThreadStaticDataControl::~ThreadStaticDataControl() {
    Join();
}

void ThreadStaticDataControl::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void ThreadStaticDataControl::ParseData() {
    const std::size_t total = StaticDataList.size();
    for (const auto& entry : StaticDataList) {
        if (!entry.InitFunction) {
            eng::log::Warning("{}: no table class has registered a parse entry yet; the table is not read", entry.Path);
        } else {
            try {
                const TableColumnCheck::Scope checked;
                entry.InitFunction(entry.Text, IsFouce);
            } catch (const std::exception& e) {
                eng::log::Error("{}: the table could not be read ({}); it stays as it was", entry.Path, e.what());
            } catch (...) {
                eng::log::Error("{}: the table could not be read; it stays as it was", entry.Path);
            }
        }
        // Skipped and failed tables count too, so the fraction still climbs to the end: the first
        // of 4 tables gives 0.25.
        const int done = finishCount_.fetch_add(1, std::memory_order_relaxed) + 1;
        loadProgress_.store(static_cast<float>(done) / static_cast<float>(total), std::memory_order_relaxed);
    }
    // With an empty queue the loop stores nothing, so this line alone brings the progress to 1.
    loadProgress_.store(1.0f, std::memory_order_relaxed);
    isFinish_.store(true, std::memory_order_release);
}

void ThreadStaticDataControl::StartWorker() {
    if (worker_.joinable()) {
        return;
    }
    worker_ = std::thread([this] { ParseData(); });
}

} // namespace Game
