/*
 * Forwards listening, accepting and access to the connection-request event to the implementation
 * object, whose event is handed out by reference.
 */
#include "net/socket/NetServer.h"

#include "net/socket/NetBaseImpl.h"

namespace Net {

bool NetServer::Listen(std::uint16_t port, const std::string& address) {
    return impl_->Listen(port, address);
}

void NetServer::Accept(const std::shared_ptr<AcceptedSocket>& client) {
    impl_->Accept(client);
}

NetEvent<NetSockConnectionRequestEventArgs>& NetServer::ConnectionRequested() {
    return impl_->ConnectionRequested;
}

} // namespace Net
