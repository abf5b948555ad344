#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Net {

class IConnectionContext;

// A link that carries JSON objects in frames, driven by its owner's poll: Poll sends, receives and hands each
// received object to the context, on the polling thread.
class IConnection {
public:
    virtual ~IConnection() = default;

    virtual IConnectionContext* Context() const = 0;
    virtual void SetContext(IConnectionContext* context) = 0;
    virtual bool IsConnected() const = 0;
    virtual void Send(const nlohmann::ordered_json& inData) = 0;
    virtual void Poll() = 0;
    virtual void Close() = 0;
};

} // namespace Net
