#pragma once

// Helpers for the socket tests: a raw loopback peer (plain POSIX sockets, so tests can send bytes that no
// endpoint of ours would), a recording connection context, a hand-moved clock and a bounded wait.

#include "net/socket/FrameCodec.h"
#include "net/socket/IConnection.h"
#include "net/socket/IConnectionContext.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace SocketTest {

using Json = nlohmann::ordered_json;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* Loopback = "127.0.0.1";

// Waits until the condition holds, at most the timeout; returns whether it held.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Polls the connections until the condition holds (bounded like WaitUntil).
inline bool PollUntil(const std::vector<Net::IConnection*>& connections, const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    return WaitUntil(
        [&] {
            for (auto* connection : connections)
                connection->Poll();
            return condition();
        },
        timeout);
}

inline Bytes Frame(const std::string& payload) {
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
    // Sized once and copied into: g++ 12 at -O2 warns falsely about the header moved by a growing insert.
    Bytes bytes(header.size() + payload.size());
    std::copy(header.begin(), header.end(), bytes.begin());
    std::copy(payload.begin(), payload.end(), bytes.begin() + static_cast<std::ptrdiff_t>(header.size()));
    return bytes;
}

inline Bytes HeaderWithLength(std::int32_t length) {
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(length));
    return Bytes(header.begin(), header.end());
}

// A plain blocking TCP socket on loopback.
class RawSocket {
public:
    explicit RawSocket(int fd = -1) : fd_(fd) {}
    ~RawSocket() { Close(); }
    RawSocket(RawSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    RawSocket& operator=(RawSocket&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }

    static RawSocket ConnectTo(int port) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, Loopback, &address.sin_addr);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            fd = -1;
        }
        return RawSocket(fd);
    }

    bool IsOpen() const { return fd_ >= 0; }

    bool Write(const Bytes& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const auto n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads until `count` bytes arrived, the peer closed, or the timeout passed.
    Bytes Read(std::size_t count, int timeoutMs = 5000) {
        Bytes bytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (bytes.size() < count) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd entry{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) break;
            std::uint8_t buffer[65536];
            const auto n = ::recv(fd_, buffer, std::min(sizeof(buffer), count - bytes.size()), 0);
            if (n <= 0) break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        return bytes;
    }

    // True when the peer closed its side within the timeout (a read returns 0 or fails).
    bool WaitForPeerClose(int timeoutMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            if (::poll(&entry, 1, 10) <= 0) continue;
            std::uint8_t buffer[4096];
            if (::recv(fd_, buffer, sizeof(buffer), 0) <= 0) return true;
        }
        return false;
    }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// A plain listening socket on loopback with an ephemeral port.
class RawListener {
public:
    explicit RawListener(int backlog = 16) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        ::inet_pton(AF_INET, Loopback, &address.sin_addr);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd_, backlog);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RawListener() { ::close(fd_); }
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    int Port() const { return port_; }

    RawSocket Accept(int timeoutMs = 5000) {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, timeoutMs) <= 0) return RawSocket();
        return RawSocket(::accept(fd_, nullptr, nullptr));
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Records what a connection hands to its context.
class RecordingContext : public Net::IConnectionContext {
public:
    void OnDataReceive(Net::IConnection&, const Json& inData) override { Messages.push_back(inData); }
    void OnConnectionClosed(Net::IConnection&) override { ++ClosedCount; }
    void OnConnectionError(Net::IConnection&, const std::string& inError) override { Errors.push_back(inError); }

    bool HasErrorStartingWith(const std::string& prefix) const {
        for (const auto& error : Errors)
            if (error.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::vector<Json> Messages;
    std::vector<std::string> Errors;
    int ClosedCount = 0;
};

// A monotonic clock moved by hand, in milliseconds.
class ManualClock {
public:
    std::function<std::int64_t()> Function() {
        return [now = now_] { return now->load(); };
    }
    void Advance(std::int64_t milliseconds) { *now_ += milliseconds; }

private:
    std::shared_ptr<std::atomic<std::int64_t>> now_ = std::make_shared<std::atomic<std::int64_t>>(1'000'000);
};

} // namespace SocketTest
