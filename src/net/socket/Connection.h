#pragma once

#include "net/socket/EndPoint.h"
#include "net/socket/IConnection.h"
#include "net/socket/MonotonicClock.h"

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

namespace Net {

class NetBase;

// A JSON connection on an asynchronous endpoint. The pool threads parse each received frame and queue the
// object under LockObject; Poll (main thread, once per frame) hands at most s_PollingCount of them to the
// context, so a burst is spread over frames. Every context call and callback happens on the polling thread.
class Connection final : public IConnection {
public:
    using ConnectionCallback = std::function<void(IConnection* connection)>;

    static inline int s_PollingCount = 5;
    static inline double s_ConnectionTimeout = 15.0; // seconds allowed for connecting
    // Received messages waiting for polls; beyond this the link is closed instead of buffering without bound.
    static inline std::atomic<std::size_t> s_MaxReceiveQueue{10000}; // read on the pool threads

    // Connects to the end point. The callback runs once on a later poll: with this connection when connected,
    // with none when the connect fails or the connect limit runs out.
    Connection(const EndPoint& endPoint, ConnectionCallback inConnectionCallback, MonotonicClock clock = {});
    // Wraps an endpoint that is connected already (or being connected by its owner).
    explicit Connection(std::shared_ptr<NetBase> inNetBase, MonotonicClock clock = {});
    ~Connection() override;

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    IConnectionContext* Context() const override { return context_; }
    void SetContext(IConnectionContext* context) override { context_ = context; }
    bool IsConnected() const override;
    // Null is ignored; while not connected the message is dropped.
    void Send(const nlohmann::ordered_json& inData) override;
    void Poll() override;
    void Close() override;

    // Messages received and not yet handed over (read under the lock).
    std::size_t ReceiveQueueCount() const;
    // The endpoint; none once its close was delivered.
    NetBase* Endpoint() const { return netBase_.get(); }

private:
    struct Inbox;

    void Subscribe();

    IConnectionContext* context_ = nullptr;
    std::shared_ptr<NetBase> netBase_;
    std::shared_ptr<Inbox> inbox_;
    ConnectionCallback connectionCallback_;
    MonotonicClock clock_;
    std::int64_t connectionTime_ = 0;
};

} // namespace Net
