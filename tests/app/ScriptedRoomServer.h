#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_test {

// A room server of the test's own on a loopback port, speaking the room link's frames (a 0x21 byte, a 32-bit
// little-endian length, one JSON object; a "#sd" batch taken apart) to one client link at a time. What it answers
// is the test's script, so it can do what the room server never does: send a frame that does not read, one longer
// than any frame may be, or close a link in the middle of the lobby. Its own thread; the script runs there.
class ScriptedRoomServer {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::steady_clock;

    // What the script does about one received message: bytes to send at once, bytes to send after a delay, and
    // whether to close the link after sending. `acts` marks the reply as the failure the test measures from.
    struct Reply {
        std::vector<std::string> now;
        std::vector<std::pair<std::chrono::milliseconds, std::string>> later;
        bool close = false;
        bool acts = false;
    };
    using Script = std::function<Reply(const Json& message)>;

    explicit ScriptedRoomServer(Script script);
    ~ScriptedRoomServer();
    ScriptedRoomServer(const ScriptedRoomServer&) = delete;
    ScriptedRoomServer& operator=(const ScriptedRoomServer&) = delete;

    // "127.0.0.1:<port>"; empty when it could not listen.
    const std::string& Address() const { return address_; }
    // Every message received so far, in order (batches taken apart).
    std::vector<Json> Received() const;
    bool ReceivedKey(const std::string& key) const;
    // When the script's reply marked `acts` went out (its bytes sent or its link closed); none before.
    std::optional<Clock::time_point> ActedAt() const;

    // A whole frame of the message; a frame of any payload; a header announcing `length` bytes.
    static std::string Frame(const Json& message);
    static std::string RawFrame(const std::string& payload);
    static std::string Header(std::int32_t length);

private:
    void Serve();
    void ServeLink(int fd);

    Script script_;
    std::string address_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Json> received_;
    std::optional<Clock::time_point> actedAt_;
    std::thread thread_;
};

} // namespace app_test
