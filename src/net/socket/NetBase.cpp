/*
 * Forwards the public endpoint calls to a shared NetBaseImpl, which holds the state, the socket
 * and the events. Sharing it lets completions still queued on the pool outlive this object.
 */
#include "net/socket/NetBase.h"

#include "net/socket/NetBaseImpl.h"

#include <spdlog/spdlog.h>

namespace Net {

NetBase::NetBase() : impl_(std::make_shared<NetBaseImpl>()) {}

NetBase::~NetBase() {
    // Subscribers go first, so the state changes and Disconnected raised by Close reach nobody
    // while the owner is being destroyed.
    impl_->DetachSubscribers();
    impl_->Close("Dispose");
}

SocketState NetBase::State() const {
    return impl_->State();
}

bool NetBase::IsClose() const {
    // One read serves both comparisons; two separate reads could straddle the step from Closing to
    // Closed and match neither.
    const SocketState state = impl_->State();
    return state == SocketState::Closed || state == SocketState::Closing;
}

int NetBase::LocalPort() const {
    return impl_->LocalPort();
}

std::vector<std::string> NetBase::LocalIP() {
    std::vector<std::string> addresses;
    // Both host_name and this resolve overload throw on failure, so either one ends in the catch.
    try {
        asio::io_context context;
        asio::ip::tcp::resolver resolver(context);
        for (const auto& entry : resolver.resolve(asio::ip::host_name(), ""))
            addresses.push_back(entry.endpoint().address().to_string());
    } catch (const std::exception& e) {
        spdlog::warn("[net] LocalIP lookup failed: {}", e.what());
    }
    return addresses;
}

void NetBase::Send(std::span<const std::uint8_t> data) {
    impl_->Send(data);
}

void NetBase::Send(std::string_view data) {
    impl_->Send(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

void NetBase::Close(const std::string& reason) {
    impl_->Close(reason);
}

NetEvent<NetSocketConnectedEventArgs>& NetBase::Connected() {
    return impl_->Connected;
}
NetEvent<NetSocketDisconnectedEventArgs>& NetBase::Disconnected() {
    return impl_->Disconnected;
}
NetEvent<NetSockStateChangedEventArgs>& NetBase::StateChanged() {
    return impl_->StateChanged;
}
NetEvent<NetSockDataArrivalEventArgs>& NetBase::DataArrived() {
    return impl_->DataArrived;
}
NetEvent<NetSockErrorReceivedEventArgs>& NetBase::ErrorReceived() {
    return impl_->ErrorReceived;
}

} // namespace Net
