#include "net/socket/TransferConnection.h"

#include "net/socket/IConnectionContext.h"

#include <nlohmann/json.hpp>

namespace Net {

TransferConnection::TransferConnection() = default;
TransferConnection::~TransferConnection() = default;

// Out of line: the header only declares the JSON type, and clang needs it complete for the vector's size.
std::size_t TransferConnection::PendingCount() const {
    return MessageList.size();
}

std::pair<std::shared_ptr<TransferConnection>, std::shared_ptr<TransferConnection>> TransferConnection::CreatePair() {
    auto first = std::make_shared<TransferConnection>();
    auto second = std::make_shared<TransferConnection>();
    first->SetConnection(second);
    second->SetConnection(first);
    return {first, second};
}

void TransferConnection::Send(const nlohmann::ordered_json& inData) {
    MessageList.push_back(inData);
}

void TransferConnection::Poll() {
    std::vector<nlohmann::ordered_json> messages;
    messages.swap(MessageList); // a context may send while we deliver; those go on the next poll
    for (const auto& message : messages) {
        auto peer = Connection.lock();
        if (!peer) break;
        if (peer->Context()) peer->Context()->OnDataReceive(*peer, message);
    }
}

void TransferConnection::Close() {
    if (context_) context_->OnConnectionClosed(*this);
    if (auto peer = Connection.lock(); peer && peer->Context()) peer->Context()->OnConnectionClosed(*peer);
}

} // namespace Net
