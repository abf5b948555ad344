#pragma once

namespace Net {

// Life cycle of a socket endpoint; the numbers are part of the wire-independent API and never change.
enum class SocketState {
    Closed = 0,
    Closing = 1,
    Connected = 2,
    Connecting = 3,
    Listening = 4,
};

// The enumerator's name, for log lines and error texts ("Cannot connect socket is Connecting").
const char* SocketStateName(SocketState state);

} // namespace Net
