#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace app_test {

// A game-server address on the loopback host that hands every request to another game server and holds each reply
// back for a random time from 0 up to a limit (drawn from its own seeded generator), as a loaded network would.
// Serves on its own threads until destroyed.
class DelayingProxy {
public:
    DelayingProxy(std::string target, int maxDelayMilliseconds, std::uint32_t seed);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    // "127.0.0.1:<port>"; empty when it could not listen.
    std::string Address() const;
    // Replies passed on so far, and the milliseconds they were held back in all.
    int Replies() const;
    std::int64_t HeldMilliseconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app_test
