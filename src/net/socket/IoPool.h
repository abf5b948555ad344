#pragma once

#include <cstddef>
#include <memory>

namespace asio {
class io_context;
}

namespace Net {

// The process's socket I/O threads: one asio context run by a few pool threads. Every endpoint's completions
// run here. Start is idempotent and also happens on first use by an endpoint; Stop joins the threads (tests and
// shutdown), after which Start may run the pool again. Stop must not be called from a pool thread.
class IoPool {
public:
    static constexpr std::size_t DefaultThreadCount = 2;

    static IoPool& Instance();

    void Start(std::size_t threadCount = DefaultThreadCount);
    void Stop();
    bool IsRunning() const;
    bool IsPoolThread() const;

    // The context; sockets used synchronously (the polling connections) live on it too.
    asio::io_context& Context();

    IoPool(const IoPool&) = delete;
    IoPool& operator=(const IoPool&) = delete;

private:
    IoPool();
    ~IoPool();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Net
