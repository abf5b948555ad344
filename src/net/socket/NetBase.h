#pragma once

#include "net/socket/NetEvent.h"
#include "net/socket/NetSocketEventArgs.h"
#include "net/socket/SocketState.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Net {

class NetBaseImpl;

// An asynchronous TCP endpoint that sends and receives length-framed payloads (see FrameCodec). Sends queue
// and leave one frame at a time, in order; received bytes are cut into frames and each raises DataArrived.
// All I/O completes on the IoPool threads, so every event is raised on a pool thread: subscribers should only
// hand data over (Connection queues it). Any method may be called from any thread; nothing throws.
// Destroying the endpoint drops its subscribers (waiting for a call in progress) and closes it.
class NetBase {
public:
    static constexpr int ConnectionCheckInterval = 1000; // ms; the check is not scheduled by the client
    static constexpr int KeepAliveInactivity = 1000;     // ms; prepared, the platform's keep-alive timing applies
    static constexpr int KeepAliveInterval = 500;        // ms; likewise
    static constexpr std::size_t ReceiveBufferSize = 16192;

    virtual ~NetBase();
    NetBase(const NetBase&) = delete;
    NetBase& operator=(const NetBase&) = delete;

    SocketState State() const;
    bool IsClose() const;  // Closed or Closing
    int LocalPort() const; // -1 without a socket

    // The addresses of this host (its name looked up), as texts; empty when the lookup fails.
    static std::vector<std::string> LocalIP();

    // Queues one payload. An empty payload is reported ("data cannot be empty") and nothing is queued.
    void Send(std::span<const std::uint8_t> data);
    void Send(std::string_view data);

    // Closes the socket and clears the buffers; a second call does nothing. Raises Disconnected with the reason.
    void Close(const std::string& reason);

    NetEvent<NetSocketConnectedEventArgs>& Connected();
    NetEvent<NetSocketDisconnectedEventArgs>& Disconnected();
    NetEvent<NetSockStateChangedEventArgs>& StateChanged();
    NetEvent<NetSockDataArrivalEventArgs>& DataArrived();
    NetEvent<NetSockErrorReceivedEventArgs>& ErrorReceived();

protected:
    NetBase();
    std::shared_ptr<NetBaseImpl> impl_;
};

} // namespace Net
