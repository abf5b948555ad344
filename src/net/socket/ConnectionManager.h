#pragma once

#include "net/socket/MonotonicClock.h"
#include "net/socket/NetEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class IConnection;

// A polled listener: each Poll accepts waiting sockets (at most MaxAcceptsPerPoll) as PollingConnections,
// announces new connections to OnNewConnectionEvent and polls every live connection. Single-threaded: the owner
// calls it from one thread. Closed connections leave ConnectionMap through their close notice.
class ConnectionManager {
public:
    static constexpr int ListenBacklog = 200;
    static constexpr int MaxAcceptsPerPoll = 15;

    explicit ConnectionManager(MonotonicClock clock = {});
    ~ConnectionManager();
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Binds to the address (every local IPv4 address by default) and port (0 picks a free one, see ListenPort).
    bool Listen(std::uint16_t inPort, const std::string& address = "0.0.0.0");
    int ListenPort() const;
    void Poll();
    // Stops listening and closes every connection; their contexts hear the close notice.
    void Close();
    std::size_t ConnectionCount() const { return ConnectionMap.size(); }

    // Raised from Poll for each new connection, in accept order; without subscribers new connections wait.
    NetEvent<std::shared_ptr<IConnection>> OnNewConnectionEvent;

private:
    void OnConnectionClosed(IConnection& connection);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    MonotonicClock clock_;
    std::vector<std::shared_ptr<IConnection>> ConnectionMap;
    std::vector<std::shared_ptr<IConnection>> NewConnectionList;
    std::vector<std::shared_ptr<IConnection>> PollConnectionList;
};

} // namespace Net
