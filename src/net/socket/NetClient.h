#pragma once

#include "net/socket/EndPoint.h"
#include "net/socket/NetBase.h"

namespace Net {

// A NetBase that connects to a server. A closed client may connect again; its buffers start empty.
class NetClient : public NetBase {
public:
    NetClient() = default;

    // Starts an asynchronous connect. In Connected it does nothing; in any state but Closed it reports
    // "Cannot connect socket is <state>" (function "Connect") and closes with "Connect Exception".
    void Connect(const EndPoint& endPoint);
};

} // namespace Net
