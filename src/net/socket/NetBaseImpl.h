#pragma once

// The shared state and I/O of one endpoint (NetBase, NetClient, NetServer). Includes asio, so only the socket
// library's .cpp files include it. Asynchronous completions hold a shared reference, so the state lives until the
// last completion has run even when the public endpoint object is gone.
//
// Threads and locks: every call on the asio socket or acceptor runs on the endpoint's strand (pool threads), so a
// Close from any thread never races an operation in progress. stateMutex_ guards the state, the current link and
// the acceptor; sendLock_ guards the send queue and the sending flag (one frame in flight); readLock_ guards the
// frame codec. No two of these locks are held at once except readLock_ followed by stateMutex_, and no event is
// raised while any of them is held.

#include "net/socket/AcceptedSocket.h"
#include "net/socket/EndPoint.h"
#include "net/socket/FrameCodec.h"
#include "net/socket/NetEvent.h"
#include "net/socket/NetSocketEventArgs.h"
#include "net/socket/SocketState.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Net {

class NetBaseImpl : public std::enable_shared_from_this<NetBaseImpl> {
public:
    static constexpr std::size_t ReceiveBufferSize = 16192;
    static constexpr std::size_t MaxQueuedSendBytes = 32 * 1024 * 1024;

    NetBaseImpl();

    NetEvent<NetSocketConnectedEventArgs> Connected;
    NetEvent<NetSocketDisconnectedEventArgs> Disconnected;
    NetEvent<NetSockStateChangedEventArgs> StateChanged;
    NetEvent<NetSockDataArrivalEventArgs> DataArrived;
    NetEvent<NetSockErrorReceivedEventArgs> ErrorReceived;
    NetEvent<NetSockConnectionRequestEventArgs> ConnectionRequested;

    SocketState State() const { return state_.load(); }
    int LocalPort() const { return localPort_.load(); }

    void Send(std::span<const std::uint8_t> data);
    void Close(const std::string& reason);
    void Connect(const EndPoint& endPoint);
    bool Listen(std::uint16_t port, const std::string& address);
    void Accept(const std::shared_ptr<AcceptedSocket>& client);
    void DetachSubscribers();
    void ReportError(const std::string& function, const std::string& message);

private:
    struct Link {
        explicit Link(asio::ip::tcp::socket&& s) : socket(std::move(s)) {}
        asio::ip::tcp::socket socket;
        std::array<std::uint8_t, ReceiveBufferSize> buffer{};
    };
    using Acceptor = asio::ip::tcp::acceptor;
    using StateChanges = std::vector<NetSockStateChangedEventArgs>;

    void SetState(SocketState next, StateChanges& changes); // stateMutex_ held
    void RaiseStateChanges(const StateChanges& changes);
    template <class Args> void Notify(const NetEvent<Args>& event, const Args& args);
    bool IsCurrent(const std::shared_ptr<Link>& link) const;
    void ConfigureLink(Link& link);

    void OnConnected(const asio::error_code& ec, const std::shared_ptr<Link>& link);
    void StartReceive(const std::shared_ptr<Link>& link);
    void OnReceived(const asio::error_code& ec, std::size_t size, const std::shared_ptr<Link>& link);
    void WriteNext();
    void OnSent(const asio::error_code& ec, const std::shared_ptr<Link>& link);
    void StartAccept(const std::shared_ptr<Acceptor>& acceptor);
    void OnAccepted(const asio::error_code& ec, asio::ip::tcp::socket socket,
                    const std::shared_ptr<Acceptor>& acceptor);

    asio::io_context& context_;
    asio::strand<asio::io_context::executor_type> strand_;

    mutable std::mutex stateMutex_;
    std::atomic<SocketState> state_{SocketState::Closed};
    std::shared_ptr<Link> link_;
    std::shared_ptr<Acceptor> acceptor_;
    std::atomic<int> localPort_{-1};

    std::mutex sendLock_;
    std::deque<std::shared_ptr<std::vector<std::uint8_t>>> sendBuffer_;
    std::size_t queuedSendBytes_ = 0;
    bool isSending_ = false;

    std::mutex readLock_;
    FrameCodec codec_{ReceiveBufferSize};
};

} // namespace Net
