#include "net/socket/IoPool.h"

#include <asio.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Net {

struct IoPool::Impl {
    asio::io_context context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
    std::vector<std::thread> threads;
    mutable std::mutex mutex;
};

namespace {
thread_local bool t_isPoolThread = false;
}

IoPool::IoPool() : impl_(std::make_unique<Impl>()) {
    // Make sure the logger outlives the pool: statics are destroyed in reverse order of construction.
    spdlog::default_logger();
}

IoPool::~IoPool() {
    Stop();
}

IoPool& IoPool::Instance() {
    static IoPool pool;
    return pool;
}

void IoPool::Start(std::size_t threadCount) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->threads.empty()) return;
    impl_->context.restart();
    impl_->guard.emplace(asio::make_work_guard(impl_->context));
    const std::size_t count = std::max<std::size_t>(1, threadCount);
    for (std::size_t i = 0; i < count; ++i) {
        impl_->threads.emplace_back([this] {
            t_isPoolThread = true;
            for (;;) {
                try {
                    impl_->context.run();
                    return;
                } catch (const std::exception& e) {
                    // A completion handler must not throw; keep the pool alive if one does.
                    spdlog::error("[net] socket pool thread caught: {}", e.what());
                }
            }
        });
    }
}

void IoPool::Stop() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->threads.empty()) return;
    if (t_isPoolThread) {
        spdlog::error("[net] IoPool::Stop called from a pool thread; ignored");
        return;
    }
    impl_->guard.reset();
    impl_->context.stop();
    for (auto& thread : impl_->threads)
        thread.join();
    impl_->threads.clear();
}

bool IoPool::IsRunning() const {
    std::lock_guard lock(impl_->mutex);
    return !impl_->threads.empty();
}

bool IoPool::IsPoolThread() const {
    return t_isPoolThread;
}

asio::io_context& IoPool::Context() {
    return impl_->context;
}

} // namespace Net
