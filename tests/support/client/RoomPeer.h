#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/socket/EndPoint.h"
#include "net/socket/IConnectionContext.h"
#include "net/socket/PollingConnection.h"

namespace gc_test {

// A scripted member of a room server on a raw polling link: it sends what the test writes and keeps every message
// the server sends, in order, without any of the client's room forms in between. `pump` runs between its polls
// (a stepped server's Poll); waits are on the real clock, bounded far above what an answer takes on a loaded machine.
class RoomPeer final : public Net::IConnectionContext {
public:
    using Json = nlohmann::ordered_json;

    RoomPeer(int port, std::function<void()> pump = {}) : pump_(std::move(pump)) {
        link_ = std::make_unique<Net::PollingConnection>(Net::EndPoint{"127.0.0.1", static_cast<std::uint16_t>(port)},
                                                         nullptr);
        link_->SetContext(this);
    }
    ~RoomPeer() override {
        if (link_) link_->SetContext(nullptr);
    }
    RoomPeer(const RoomPeer&) = delete;
    RoomPeer& operator=(const RoomPeer&) = delete;

    bool Connected() const { return link_->IsConnected() && !closed; }
    void Send(const Json& message) { link_->Send(message); }
    void Close() { link_->Close(); }

    // One poll of the link (and the pump); every received message lands in `received`.
    void Poll() {
        if (pump_) pump_();
        PollLink();
    }
    // The link alone, without the pump.
    void PollLink() {
        if (!closed) link_->Poll();
    }
    // Polls until the condition holds or the time is up; the condition's last answer.
    bool PollUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            Poll();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Polls for the given time, whatever arrives.
    void PollFor(int ms) {
        PollUntil([] { return false; }, ms);
    }
    // The first message since `from` that carries the key; polls until one arrives. Null when none came.
    Json WaitFor(const std::string& key, int timeoutMs = 10000) {
        std::size_t index = 0;
        const bool found = PollUntil(
            [&] {
                for (; index < received.size(); ++index)
                    if (received[index].contains(key)) return true;
                return false;
            },
            timeoutMs);
        if (!found) return nullptr;
        Json message = received[index];
        received.erase(received.begin() + static_cast<std::ptrdiff_t>(index));
        return message;
    }
    bool WaitClosed(int timeoutMs = 10000) {
        return PollUntil([this] { return closed; }, timeoutMs);
    }
    // The messages that carry the key, taken out of `received`.
    std::vector<Json> Take(const std::string& key) {
        std::vector<Json> taken;
        for (auto it = received.begin(); it != received.end();) {
            if (it->contains(key)) {
                taken.push_back(std::move(*it));
                it = received.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }

    void OnDataReceive(Net::IConnection&, const Json& data) override {
        received.push_back(data);
        everything.push_back(data.dump());
    }
    void OnConnectionClosed(Net::IConnection&) override { closed = true; }
    void OnConnectionError(Net::IConnection&, const std::string&) override {}

    std::vector<Json> received;          // not yet taken
    std::vector<std::string> everything; // every message as it came, never taken
    bool closed = false;

private:
    std::function<void()> pump_;
    std::unique_ptr<Net::PollingConnection> link_;
};

} // namespace gc_test
