/*
 * Serves one link at a time on its own thread, turning received frames into JSON messages and
 * sending back what the script returns for each. The constructor opens the listener and starts
 * Serve, which hands an accepted link to ServeLink and closes it when that returns. The serving
 * thread writes received_ and actedAt_ while the test reads them, so both sides take mutex_. To
 * stop, the destructor sets a flag that both loops check between short polls.
 */
#include "ScriptedRoomServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "net/socket/FrameCodec.h"

namespace app_test {

namespace {

// Sends every byte, or gives up when the peer is gone.
bool SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed link into an error return; without it SIGPIPE
        // could end the whole test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

ScriptedRoomServer::ScriptedRoomServer(Script script) : script_(std::move(script)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one and getsockname reads it back for address_. A
    // failure on the way leaves address_ empty and no thread running.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const int yes = 1;
    if (listener_ < 0) return;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this] { Serve(); });
}

ScriptedRoomServer::~ScriptedRoomServer() {
    // The thread is joined before the listener is closed, so Serve cannot poll a descriptor that
    // is already gone.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::vector<ScriptedRoomServer::Json> ScriptedRoomServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

bool ScriptedRoomServer::ReceivedKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return std::any_of(received_.begin(), received_.end(), [&](const Json& m) { return m.contains(key); });
}

std::optional<ScriptedRoomServer::Clock::time_point> ScriptedRoomServer::ActedAt() const {
    std::lock_guard lock(mutex_);
    return actedAt_;
}

std::string ScriptedRoomServer::Header(std::int32_t length) {
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(length));
    return std::string(header.begin(), header.end());
}

std::string ScriptedRoomServer::RawFrame(const std::string& payload) {
    return Header(static_cast<std::int32_t>(payload.size())) + payload;
}

std::string ScriptedRoomServer::Frame(const Json& message) {
    return RawFrame(message.dump());
}

void ScriptedRoomServer::Serve() {
    while (!stop_) {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ServeLink(fd);
        ::close(fd);
    }
}

void ScriptedRoomServer::ServeLink(int fd) {
    Net::FrameCodec codec;
    std::vector<std::pair<Clock::time_point, std::string>> due;
    bool closing = false;
    bool actsOnClose = false;
    const auto mark = [this] {
        std::lock_guard lock(mutex_);
        if (!actedAt_) actedAt_ = Clock::now();
    };
    const auto handle = [&](const Json& message) {
        {
            std::lock_guard lock(mutex_);
            received_.push_back(message);
        }
        // Runs after the lock is released, so a script may call Received or ReceivedKey without
        // locking mutex_ a second time.
        Reply reply = script_(message);
        for (const std::string& bytes : reply.now)
            SendAll(fd, bytes);
        for (auto& [delay, bytes] : reply.later)
            due.emplace_back(Clock::now() + delay, std::move(bytes));
        // A closing reply is marked after the loop instead, and delayed bytes alone set no time.
        if (reply.acts && !reply.close && !reply.now.empty()) mark();
        if (reply.close) {
            closing = true;
            actsOnClose = actsOnClose || reply.acts;
        }
    };
    char buffer[65536];
    while (!stop_ && !closing) {
        // Delayed bytes go out between polls, so they can be some 20 ms late; those still waiting
        // when the link ends are dropped.
        for (auto it = due.begin(); it != due.end();) {
            if (it->first > Clock::now()) {
                ++it;
                continue;
            }
            SendAll(fd, it->second);
            it = due.erase(it);
        }
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) return;
        codec.Feed(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(buffer), static_cast<std::size_t>(n)),
            [&](std::span<const std::uint8_t> payload) {
                Json message = Json::parse(payload.begin(), payload.end(), nullptr, false);
                if (!message.is_object()) return true;
                Json batch;
                // The rest of the message is handled before its batch: {"a":1,"#sd":[{"b":2}]}
                // reaches the script as {"a":1}, then {"b":2}. A message that held nothing but the
                // batch is not passed on itself.
                if (auto it = message.find("#sd"); it != message.end()) {
                    batch = std::move(*it);
                    message.erase("#sd");
                }
                if (!message.empty()) handle(message);
                if (batch.is_array())
                    for (const Json& element : batch)
                        if (element.is_object()) handle(element);
                return !closing;
            });
    }
    if (closing && actsOnClose) mark();
}

} // namespace app_test
