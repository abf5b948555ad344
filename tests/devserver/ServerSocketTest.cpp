#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "devserver/DevServer.h"

namespace {

int PortOf(int socket, bool peer) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const int got = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return got == 0 && address.sin_family == AF_INET ? ntohs(address.sin_port) : -1;
}

// The server's end of a connection: the descriptor of this process whose own port is the server's and whose
// peer's port is the client's.
std::optional<int> ServerEnd(int serverPort, int clientPort) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        if (PortOf(fd, false) == serverPort && PortOf(fd, true) == clientPort) return fd;
    }
    return std::nullopt;
}

// Every accepted connection runs without Nagle's algorithm: with it, each reply's body would wait for the
// client's delayed acknowledgement of its header.
TEST(ServerSocketTest, AcceptedConnectionsSendWithoutDelay) {
    devserver::DevServerOptions options;
    options.resourcesFolder = "/nonexistent";
    devserver::DevServer server(options);
    ASSERT_TRUE(server.Start());
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string body = R"({"route": "AccountHandler.LoginBulletin", "data": {}})";
    const std::string request = std::string("PUT ") + devserver::DevServer::EndpointPath +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\n\r\n" + body;
    ASSERT_EQ(::send(client, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    char reply[256];
    ASSERT_GT(::recv(client, reply, sizeof reply, 0), 0); // the connection is accepted and kept alive

    const auto end = ServerEnd(server.Port(), PortOf(client, false));
    ASSERT_TRUE(end.has_value());
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(::getsockopt(*end, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0);
    ::close(client);
}

} // namespace
