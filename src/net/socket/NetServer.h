#pragma once

#include "net/socket/NetBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Net {

class AcceptedSocket;

// A NetBase that listens and accepts (state Listening), or that serves one accepted socket (state Connected).
class NetServer : public NetBase {
public:
    NetServer() = default;

    // Binds to the address (every local IPv4 address by default) and port (0 picks a free one, read it with
    // LocalPort), listens with a backlog of 100 and accepts asynchronously; each accepted socket raises
    // ConnectionRequested on a pool thread. Reports "Listen" and returns false on failure.
    bool Listen(std::uint16_t port, const std::string& address = "0.0.0.0");

    // Makes this endpoint the connected endpoint of one accepted socket and starts receiving.
    void Accept(const std::shared_ptr<AcceptedSocket>& client);

    NetEvent<NetSockConnectionRequestEventArgs>& ConnectionRequested();
};

} // namespace Net
