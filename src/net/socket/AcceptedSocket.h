#pragma once

#include <memory>
#include <string>

namespace Net {

// A socket accepted by a listener, not yet owned by an endpoint. NetServer::Accept and PollingConnection adopt it.
class AcceptedSocket {
public:
    struct Impl; // holds the asio socket; defined for the socket library's sources only

    explicit AcceptedSocket(std::unique_ptr<Impl> impl);
    ~AcceptedSocket();
    AcceptedSocket(const AcceptedSocket&) = delete;
    AcceptedSocket& operator=(const AcceptedSocket&) = delete;

    // The peer's address, empty when it cannot be read.
    std::string RemoteAddress() const;
    // False once an endpoint has taken the socket over.
    bool IsValid() const;

    Impl& Handle() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace Net
