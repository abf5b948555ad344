#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Net {

class IConnection;

// Implemented by a connection's owner; called on the thread that polls the connection. A context must not destroy
// the connection from inside these calls.
class IConnectionContext {
public:
    virtual ~IConnectionContext() = default;

    virtual void OnDataReceive(IConnection& inConnection, const nlohmann::ordered_json& inData) = 0;
    virtual void OnConnectionClosed(IConnection& inConnection) = 0;
    virtual void OnConnectionError(IConnection& inConnection, const std::string& inError) = 0;
};

} // namespace Net
