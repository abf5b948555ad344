#pragma once

// The small records that the socket endpoints pass to their event subscribers, one per event.

#include "net/socket/SocketState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class AcceptedSocket;

struct NetSocketConnectedEventArgs {
    std::string SourceIP; // the remote address
};

struct NetSocketDisconnectedEventArgs {
    std::string Reason;
};

struct NetSockStateChangedEventArgs {
    SocketState NewState = SocketState::Closed;
    SocketState PrevState = SocketState::Closed;
};

struct NetSockDataArrivalEventArgs {
    std::vector<std::uint8_t> Data; // the payload of one frame
};

struct NetSockErrorReceivedEventArgs {
    std::string Function;  // the failing step, e.g. "Socket Receive"
    std::string Exception; // the error's message
};

struct NetSockConnectionRequestEventArgs {
    std::shared_ptr<AcceptedSocket> Client;
};

} // namespace Net
