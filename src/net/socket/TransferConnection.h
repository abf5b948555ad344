#pragma once

#include "net/socket/IConnection.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace Net {

// One end of an in-process connection pair: what one end sends, the other end's context receives on the
// sender's next poll. Always connected. Single-threaded.
class TransferConnection final : public IConnection {
public:
    TransferConnection();
    ~TransferConnection() override;
    TransferConnection(const TransferConnection&) = delete;
    TransferConnection& operator=(const TransferConnection&) = delete;

    // Two ends linked to each other.
    static std::pair<std::shared_ptr<TransferConnection>, std::shared_ptr<TransferConnection>> CreatePair();

    // Sets the peer end; messages polled without a peer are dropped.
    void SetConnection(const std::shared_ptr<TransferConnection>& peer) { Connection = peer; }

    IConnectionContext* Context() const override { return context_; }
    void SetContext(IConnectionContext* context) override { context_ = context; }
    bool IsConnected() const override { return true; }
    void Send(const nlohmann::ordered_json& inData) override;
    // Hands every sent message, in order, to the peer's context as received on the peer; empties the list.
    void Poll() override;
    // Tells this end's context, then the peer's context, that the connection closed.
    void Close() override;

    std::size_t PendingCount() const;

private:
    std::vector<nlohmann::ordered_json> MessageList;
    std::weak_ptr<TransferConnection> Connection;
    IConnectionContext* context_ = nullptr;
};

} // namespace Net
