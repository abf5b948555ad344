// Bytes from a game server through a polling connection's receive path: frame cutting, JSON parsing and the split
// of "#sd" batches into separate messages. A raw loopback peer writes the input into a fresh connection, which is
// polled until it has read everything or closed itself. The context does what the client does with a message:
// it logs it through the masking logger. Every delivered message must be an object.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "net/socket/EndPoint.h"
#include "net/socket/IConnectionContext.h"
#include "net/socket/LogMask.h"
#include "net/socket/PollingConnection.h"
#include "support/FuzzSupport.h"

namespace {

// A listening socket on loopback, shared by every run.
class Listener {
public:
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        GC_FUZZ_CHECK(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
        GC_FUZZ_CHECK(::listen(fd_, 16) == 0);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(fd_); }

    int Port() const { return port_; }
    int Accept() const {
        pollfd entry{fd_, POLLIN, 0};
        if (::poll(&entry, 1, 5000) <= 0) return -1;
        return ::accept(fd_, nullptr, nullptr);
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

class LoggingContext : public Net::IConnectionContext {
public:
    void OnDataReceive(Net::IConnection&, const nlohmann::ordered_json& inData) override {
        GC_FUZZ_CHECK(inData.is_object());
        text += Net::LogMask::ToLogText(inData);
        ++messages;
    }
    void OnConnectionClosed(Net::IConnection&) override { ++closed; }
    void OnConnectionError(Net::IConnection&, const std::string& inError) override { text += inError; }

    std::string text;
    int messages = 0;
    int closed = 0;
};

// Closes with a reset instead of a FIN, so that no run leaves a socket in TIME_WAIT behind (a long fuzzing
// session would otherwise run out of loopback ports).
void Abort(int fd) {
    linger option{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &option, sizeof(option));
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static Listener listener;
    Net::PollingConnection::s_TimeOut = -1; // a slow run under the sanitizers must not count as idle

    LoggingContext context;
    auto connection = std::make_unique<Net::PollingConnection>(
        Net::EndPoint{"127.0.0.1", static_cast<std::uint16_t>(listener.Port())}, nullptr);
    connection->SetContext(&context);
    const int peer = listener.Accept();
    GC_FUZZ_CHECK(connection->IsConnected() && peer >= 0);

    // Loopback delivers a blocking send at once, so every byte is readable before the first poll.
    std::size_t sent = 0;
    while (sent < size) {
        const auto n = ::send(peer, data + sent, size - sent, MSG_NOSIGNAL);
        GC_FUZZ_CHECK(n > 0);
        sent += static_cast<std::size_t>(n);
    }
    // Each poll reads at most one buffer; two more polls see the end of the data.
    const std::size_t polls = size / Net::PollingConnection::ReceiveBufferSize + 2;
    for (std::size_t i = 0; i < polls && connection->IsConnected(); ++i)
        connection->Poll();
    Abort(peer);
    connection.reset();
    GC_FUZZ_CHECK(context.closed <= 1);
    return 0;
}
