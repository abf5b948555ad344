#pragma once

#include "net/socket/EndPoint.h"
#include "net/socket/IConnection.h"
#include "net/socket/MonotonicClock.h"
#include "net/socket/SocketState.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>

namespace Net {

class AcceptedSocket;

// A JSON connection that does all its socket work on the polling thread with non-blocking checks; no locks,
// no other threads. Messages sent between two polls leave as one frame: the first one carries the others in
// its member "#sd". Each poll sends at most one frame and reads at most one buffer of bytes. The link ends at
// Close, at a socket failure, when the peer closes its side, on a bad frame, or after s_TimeOut idle seconds;
// the close sequence then tells the context and OnConnectionClosed once. There is no reconnect.
class PollingConnection final : public IConnection {
public:
    using ConnectionCallback = std::function<void(IConnection* connection)>;

    static inline int s_SendCount = 500;          // queued frames (batch carriers) above which the link closes
    static inline int s_SendWarnCount = 201;      // queued frames from which "Too Fast" is reported
    static inline int s_MaxBatchedCount = 100000; // messages waiting on one carrier above which the link closes
    static inline int s_TimeOut = 18;             // idle seconds; negative switches the check off (process-wide)
    static inline int s_ConnectTimeoutMs = 15000; // bound of the blocking connect
    static inline int s_SendTimeoutMs = 5000;     // bound of one blocking frame send
    static constexpr const char* SendDateCollectionKey = "#sd";
    static constexpr std::size_t ReceiveBufferSize = 8192;
    static constexpr int AcceptedSendBufferSize = 256000;

    // Connects at once, blocking the calling thread (at most s_ConnectTimeoutMs); then calls the callback with
    // this connection, or with none on failure (the connection stays unusable).
    PollingConnection(const EndPoint& endPoint, ConnectionCallback inConnectionCallback, MonotonicClock clock = {});
    // Adopts an accepted socket (server side).
    explicit PollingConnection(const std::shared_ptr<AcceptedSocket>& inSocket, MonotonicClock clock = {});
    ~PollingConnection() override;

    PollingConnection(const PollingConnection&) = delete;
    PollingConnection& operator=(const PollingConnection&) = delete;

    IConnectionContext* Context() const override;
    void SetContext(IConnectionContext* context) override;
    bool IsConnected() const override;
    void Send(const nlohmann::ordered_json& inData) override;
    void Poll() override;
    void Close() override;

    SocketState State() const;
    // Messages waiting to be sent, batched ones included.
    std::size_t PendingSendCount() const;
    int LocalPort() const;

    // Called once by the close sequence, after the context heard OnConnectionClosed.
    std::function<void(IConnection& connection)> OnConnectionClosed;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Net
