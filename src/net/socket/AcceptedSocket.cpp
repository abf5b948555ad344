#include "net/socket/AcceptedSocket.h"

#include "net/socket/AcceptedSocketImpl.h"

namespace Net {

AcceptedSocket::AcceptedSocket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AcceptedSocket::~AcceptedSocket() {
    if (impl_ && impl_->Socket) {
        asio::error_code ignored;
        impl_->Socket->close(ignored);
    }
}

std::string AcceptedSocket::RemoteAddress() const {
    if (!impl_ || !impl_->Socket) return {};
    asio::error_code ec;
    auto remote = impl_->Socket->remote_endpoint(ec);
    return ec ? std::string() : remote.address().to_string();
}

bool AcceptedSocket::IsValid() const {
    return impl_ && impl_->Socket && impl_->Socket->is_open();
}

} // namespace Net
