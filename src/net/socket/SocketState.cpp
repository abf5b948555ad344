/*
 * Turns a socket state into its fixed name; a number outside the enumerators, such as a cast 7,
 * gives "Unknown".
 */
#include "net/socket/SocketState.h"

namespace Net {

const char* SocketStateName(SocketState state) {
    switch (state) {
    case SocketState::Closed:
        return "Closed";
    case SocketState::Closing:
        return "Closing";
    case SocketState::Connected:
        return "Connected";
    case SocketState::Connecting:
        return "Connecting";
    case SocketState::Listening:
        return "Listening";
    }
    return "Unknown";
}

} // namespace Net
