/*
 * Drives one TCP endpoint from Closed through Connecting or Listening to Connected, then through
 * Closing back to Closed. Connect, Listen and Accept install a link or acceptor under stateMutex_
 * and post the socket work to the strand. From there receiving repeats through StartReceive and
 * OnReceived, and sending through WriteNext and OnSent, while the link stays current. Socket
 * errors lead to Close, which takes the link away first, so that late completions find IsCurrent
 * false and drop out. State changes are collected under the lock and raised after its release.
 */
#include "net/socket/NetBaseImpl.h"

#include "net/socket/AcceptedSocketImpl.h"
#include "net/socket/IoPool.h"

#include <spdlog/spdlog.h>

namespace Net {

namespace {

// The text becomes the reason given to Close and so reaches Disconnected subscribers.
const char* FrameCloseReason(FrameCodec::Result result) {
    switch (result) {
    case FrameCodec::Result::NegativeLength:
        return "Negative Frame Length";
    case FrameCodec::Result::LengthOverLimit:
        return "Frame Length Over Limit";
    case FrameCodec::Result::NoMarkerWithinLimit:
        return "No Frame Marker Within Limit";
    case FrameCodec::Result::Ok:
        break;
    }
    return "Frame Error";
}

// These two errors mean the peer went away. Callers close on them without ReportError, as an
// ordinary end of the connection.
bool IsPeerReset(const asio::error_code& ec) {
    return ec == asio::error::connection_reset || ec == asio::error::broken_pipe;
}

} // namespace

NetBaseImpl::NetBaseImpl() : context_(IoPool::Instance().Context()), strand_(asio::make_strand(context_)) {
    // Handlers posted to the strand need pool threads to run them, so the pool is started before
    // the endpoint can be used.
    IoPool::Instance().Start();
}

// Records the change instead of raising it: the caller holds stateMutex_, and a subscriber that
// called back into the endpoint would deadlock on it.
void NetBaseImpl::SetState(SocketState next, StateChanges& changes) {
    const SocketState prev = state_.exchange(next);
    changes.push_back({next, prev});
}

void NetBaseImpl::RaiseStateChanges(const StateChanges& changes) {
    for (const auto& change : changes)
        Notify(StateChanged, change);
}

// Keeps a subscriber's exception from unwinding into the caller. In Close, for example, it would
// skip the remaining steps and leave the endpoint in Closing.
template <class Args> void NetBaseImpl::Notify(const NetEvent<Args>& event, const Args& args) {
    try {
        event.Raise(args);
    } catch (const std::exception& e) {
        spdlog::error("[net] event subscriber failed: {}", e.what());
    } catch (...) {
        spdlog::error("[net] event subscriber failed");
    }
}

// Tells whether a completion still belongs to the connection in use. It locks stateMutex_, which
// is not recursive, so code already holding that mutex compares link_ directly, as OnConnected
// does.
bool NetBaseImpl::IsCurrent(const std::shared_ptr<Link>& link) const {
    std::lock_guard lock(stateMutex_);
    return link_ == link;
}

// Logs and notifies but leaves the state alone; closing is a separate decision of the caller.
void NetBaseImpl::ReportError(const std::string& function, const std::string& message) {
    spdlog::warn("[net] {}: {}", function, message);
    if (ErrorReceived.HasSubscribers()) Notify(ErrorReceived, NetSockErrorReceivedEventArgs{function, message});
}

void NetBaseImpl::DetachSubscribers() {
    Connected.Clear();
    Disconnected.Clear();
    StateChanged.Clear();
    DataArrived.Clear();
    ErrorReceived.Clear();
    ConnectionRequested.Clear();
}

// The options are best effort: a refused one is ignored and the connection carries on with the
// system's setting.
void NetBaseImpl::ConfigureLink(Link& link) {
    asio::error_code ignored;
    link.socket.set_option(asio::socket_base::receive_buffer_size(static_cast<int>(ReceiveBufferSize)), ignored);
    link.socket.set_option(asio::socket_base::send_buffer_size(static_cast<int>(ReceiveBufferSize)), ignored);
    link.socket.set_option(asio::socket_base::keep_alive(true), ignored);
    // Frames are small and latency matters more than packet count on a room link.
    link.socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    asio::error_code ec;
    auto local = link.socket.local_endpoint(ec);
    localPort_ = ec ? -1 : local.port();
}

// ---- sending ----

void NetBaseImpl::Send(std::span<const std::uint8_t> data) {
    if (data.empty()) {
        ReportError("Send", "data cannot be empty");
        return;
    }
    // Checked before the size is narrowed to 32 bits for the header.
    if (data.size() > static_cast<std::size_t>(FrameCodec::MaxPayloadLength)) {
        ReportError("Send", "data of " + std::to_string(data.size()) + " bytes exceeds the frame limit of " +
                                std::to_string(FrameCodec::MaxPayloadLength) + " bytes");
        return;
    }
    // Header and payload share one buffer, so a single write sends the whole frame. Copying the
    // data also frees the caller to reuse its memory as soon as Send returns.
    auto frame = std::make_shared<std::vector<std::uint8_t>>(FrameCodec::HeaderSize + data.size());
    const auto header = FrameCodec::EncodeHeader(static_cast<std::uint32_t>(data.size()));
    std::copy(header.begin(), header.end(), frame->begin());
    std::copy(data.begin(), data.end(), frame->begin() + FrameCodec::HeaderSize);

    bool start = false;
    bool overflow = false;
    {
        std::lock_guard lock(sendLock_);
        // The count includes headers, and reaching the limit exactly is allowed: with 33554000
        // bytes queued, a 432-byte frame still fits into 33554432 and a 433-byte one overflows.
        if (queuedSendBytes_ + frame->size() > MaxQueuedSendBytes) {
            overflow = true;
        } else {
            queuedSendBytes_ += frame->size();
            sendBuffer_.push_back(std::move(frame));
            // Set under the same lock as the push, so of several concurrent senders just the one
            // that finds the flag clear starts the write chain.
            if (!isSending_) isSending_ = start = true;
        }
    }
    // Handled after sendLock_ is released, because Close locks it again to empty the queue.
    if (overflow) {
        // The peer does not read what we send; buffering more would grow without bound.
        ReportError("Send", "send queue over " + std::to_string(MaxQueuedSendBytes) + " bytes");
        Close("Send Queue Overflow");
        return;
    }
    if (start) asio::post(strand_, [self = shared_from_this()] { self->WriteNext(); });
}

// Takes one frame off the queue and writes it; OnSent calls back here for the next one. This keeps
// a single write in flight, since overlapping async_write calls on one socket could interleave
// their bytes.
void NetBaseImpl::WriteNext() {
    std::shared_ptr<std::vector<std::uint8_t>> frame;
    {
        std::lock_guard lock(sendLock_);
        // The flag is cleared under the lock that Send pushes under, so a frame added at this
        // moment is either found here or starts a new chain.
        if (sendBuffer_.empty()) {
            isSending_ = false;
            return;
        }
        frame = std::move(sendBuffer_.front());
        sendBuffer_.pop_front();
        // The frame being written no longer counts towards the queue limit.
        queuedSendBytes_ -= frame->size();
    }
    std::shared_ptr<Link> link;
    SocketState state;
    {
        // State and link are read under one lock, so the link taken is the one that belongs to the
        // Connected state.
        std::lock_guard lock(stateMutex_);
        state = state_.load();
        if (state == SocketState::Connected) link = link_;
    }
    // Without a connection the whole queue is dropped, not kept for later; frames queued while
    // still Connecting can end here. Clearing the flag lets a later Send start a new chain.
    if (!link) {
        {
            std::lock_guard lock(sendLock_);
            sendBuffer_.clear();
            queuedSendBytes_ = 0;
            isSending_ = false;
        }
        // After a close, leftover frames are expected, so nothing is reported.
        if (state != SocketState::Closing && state != SocketState::Closed)
            ReportError("Sending", std::string("socket is ") + SocketStateName(state));
        return;
    }
    // asio::buffer does not own the bytes, so the handler holds the frame, as well as the link
    // with its socket, until the write completes.
    asio::async_write(
        link->socket, asio::buffer(*frame),
        asio::bind_executor(strand_, [self = shared_from_this(), link, frame](const asio::error_code& ec, std::size_t) {
            self->OnSent(ec, link);
        }));
}

void NetBaseImpl::OnSent(const asio::error_code& ec, const std::shared_ptr<Link>& link) {
    if (ec == asio::error::operation_aborted || !IsCurrent(link))
        return; // the socket was closed meanwhile; Close already reset the queue
    if (IsPeerReset(ec)) {
        Close("Remote Socket Closed");
        return;
    }
    if (ec) {
        ReportError("Socket Send", ec.message());
        Close("Socket Send Exception");
        return;
    }
    WriteNext();
}

// ---- receiving ----

void NetBaseImpl::StartReceive(const std::shared_ptr<Link>& link) {
    // One read is outstanding per link, because the link has a single buffer; the next read starts
    // after OnReceived has fed these bytes to the codec.
    link->socket.async_read_some(
        asio::buffer(link->buffer),
        asio::bind_executor(strand_, [self = shared_from_this(), link](const asio::error_code& ec, std::size_t size) {
            self->OnReceived(ec, size, link);
        }));
}

void NetBaseImpl::OnReceived(const asio::error_code& ec, std::size_t size, const std::shared_ptr<Link>& link) {
    // A replaced or closed link ends its receive loop here, without touching the state of its
    // successor.
    if (ec == asio::error::operation_aborted || !IsCurrent(link)) return;
    // End of stream means the peer finished sending, which closes the endpoint without raising an
    // error.
    if (ec == asio::error::eof || (!ec && size == 0)) {
        Close("No Bytes Received");
        return;
    }
    if (IsPeerReset(ec)) {
        Close("Remote Socket Closed");
        return;
    }
    if (ec) {
        ReportError("Socket Receive", ec.message());
        Close("Socket Receive Exception");
        return;
    }

    // Payloads are copied out of the codec callback, so they can be raised once readLock_ is
    // released.
    std::vector<std::vector<std::uint8_t>> frames;
    FrameCodec::Result result = FrameCodec::Result::Ok;
    std::string frameError;
    {
        std::lock_guard lock(readLock_);
        // Checked again under readLock_: Close and Accept change link_ before they reset the codec
        // under this lock. Bytes of an old link are therefore either fed before the reset and
        // wiped by it, or rejected here.
        if (!IsCurrent(link)) return;
        result = codec_.Feed(std::span<const std::uint8_t>(link->buffer.data(), size),
                             [&frames](std::span<const std::uint8_t> payload) {
                                 frames.emplace_back(payload.begin(), payload.end());
                                 return true;
                             });
        if (result != FrameCodec::Result::Ok) frameError = codec_.LastError();
    }
    // Raised outside the read lock so that a subscriber may close the endpoint.
    for (auto& frame : frames) {
        // A subscriber may close the endpoint while handling one frame; the frames after it are
        // then discarded.
        if (state_.load() != SocketState::Connected) break;
        // Notify is bypassed so that a subscriber's exception also reaches ErrorReceived; the loop
        // then goes on with the next frame.
        try {
            DataArrived.Raise(NetSockDataArrivalEventArgs{std::move(frame)});
        } catch (const std::exception& e) {
            ReportError("Receiving", e.what());
        } catch (...) {
            ReportError("Receiving", "unknown error");
        }
    }
    // Frames collected ahead of the bad one have already been raised at this point.
    if (result != FrameCodec::Result::Ok) {
        spdlog::error("[net] bad frame from peer: {}; closing", frameError);
        ReportError("Receive Frame", frameError);
        Close(FrameCloseReason(result));
        return;
    }
    if (IsCurrent(link)) StartReceive(link);
}

// ---- connecting, listening, accepting ----

void NetBaseImpl::Connect(const EndPoint& endPoint) {
    asio::error_code ec;
    // The address has to be numeric, as host names are not resolved here; a bad one is reported
    // and leaves the state as it was.
    const auto address = asio::ip::make_address(endPoint.Address, ec);
    if (ec) {
        ReportError("Connect", "invalid address '" + endPoint.Address + "'");
        return;
    }
    StateChanges changes;
    std::shared_ptr<Link> link;
    SocketState current;
    {
        std::lock_guard lock(stateMutex_);
        current = state_.load();
        // The link is installed together with the Connecting state, so a Close from another thread
        // finds the socket it has to close.
        if (current == SocketState::Closed) {
            link = std::make_shared<Link>(asio::ip::tcp::socket(context_));
            link_ = link;
            SetState(SocketState::Connecting, changes);
        }
    }
    // Connecting an endpoint that is already connected is a silent no-op.
    if (current == SocketState::Connected) return;
    // In the remaining states the call is refused and the endpoint closed, so a second Connect
    // during Connecting also ends the first attempt.
    if (!link) {
        ReportError("Connect", std::string("Cannot connect socket is ") + SocketStateName(current));
        Close("Connect Exception");
        return;
    }
    // Raised before the connect is posted, so Connecting is announced ahead of its outcome.
    RaiseStateChanges(changes);
    const asio::ip::tcp::endpoint target(address, endPoint.Port);
    asio::post(strand_, [self = shared_from_this(), link, target] {
        link->socket.async_connect(target, asio::bind_executor(self->strand_, [self, link](const asio::error_code& e) {
                                       self->OnConnected(e, link);
                                   }));
    });
}

void NetBaseImpl::OnConnected(const asio::error_code& ec, const std::shared_ptr<Link>& link) {
    if (ec == asio::error::operation_aborted || !IsCurrent(link)) return;
    if (ec) {
        ReportError("Socket Connect", ec.message());
        Close("Socket Connect Exception");
        return;
    }
    ConfigureLink(*link);
    asio::error_code remoteError;
    const auto remote = link->socket.remote_endpoint(remoteError);
    StateChanges changes;
    SocketState current;
    {
        std::lock_guard lock(stateMutex_);
        // Close may have run since the check at the top, so link and state are tested again under
        // the lock that makes the change.
        if (link_ != link) return;
        current = state_.load();
        if (current == SocketState::Connecting) SetState(SocketState::Connected, changes);
    }
    if (changes.empty()) {
        ReportError("Socket Connect", std::string("Cannot connect socket is ") + SocketStateName(current));
        return;
    }
    RaiseStateChanges(changes);
    // An unreadable remote endpoint gives an empty address. Reading starts after this event, so on
    // this path subscribers see Connected before data.
    Notify(Connected, NetSocketConnectedEventArgs{remoteError ? std::string() : remote.address().to_string()});
    StartReceive(link);
}

bool NetBaseImpl::Listen(std::uint16_t port, const std::string& address) {
    // The acceptor is set up completely before the state is touched. If a step throws or the state
    // turns out wrong, it is simply dropped, and destroying it closes its socket.
    auto acceptor = std::make_shared<Acceptor>(context_);
    try {
        const asio::ip::tcp::endpoint local(asio::ip::make_address(address), port);
        acceptor->open(local.protocol());
        acceptor->set_option(asio::socket_base::reuse_address(true));
        acceptor->set_option(asio::socket_base::keep_alive(true));
        acceptor->bind(local);
        acceptor->listen(100);
    } catch (const std::exception& e) {
        ReportError("Listen", e.what());
        return false;
    }
    StateChanges changes;
    SocketState current;
    {
        std::lock_guard lock(stateMutex_);
        current = state_.load();
        if (current == SocketState::Closed) {
            acceptor_ = acceptor;
            asio::error_code ec;
            // Read back from the acceptor, because port 0 asks the system to choose one.
            localPort_ = acceptor->local_endpoint(ec).port();
            SetState(SocketState::Listening, changes);
        }
    }
    // Unlike Connect, a refused Listen leaves the endpoint open in its current state.
    if (changes.empty()) {
        ReportError("Listen", std::string("Cannot listen socket is ") + SocketStateName(current));
        return false;
    }
    RaiseStateChanges(changes);
    asio::post(strand_, [self = shared_from_this(), acceptor] { self->StartAccept(acceptor); });
    return true;
}

void NetBaseImpl::StartAccept(const std::shared_ptr<Acceptor>& acceptor) {
    acceptor->async_accept(asio::bind_executor(
        strand_, [self = shared_from_this(), acceptor](const asio::error_code& ec, asio::ip::tcp::socket socket) {
            self->OnAccepted(ec, std::move(socket), acceptor);
        }));
}

void NetBaseImpl::OnAccepted(const asio::error_code& ec, asio::ip::tcp::socket socket,
                             const std::shared_ptr<Acceptor>& acceptor) {
    if (ec == asio::error::operation_aborted) return;
    bool listening;
    {
        std::lock_guard lock(stateMutex_);
        // Both tests are needed: the state alone could belong to a later Listen with a different
        // acceptor.
        listening = acceptor_ == acceptor && state_.load() == SocketState::Listening;
    }
    if (!listening) {
        asio::error_code ignored;
        socket.close(ignored);
        return;
    }
    if (ec == asio::error::connection_aborted) {
        StartAccept(acceptor); // the peer gave up before we accepted; keep listening
        return;
    }
    if (ec) {
        ReportError("Listen Socket", ec.message());
        Close("Listen Socket Exception");
        return;
    }
    // The socket moves into a shared AcceptedSocket, which a subscriber can pass to Accept.
    auto impl = std::make_unique<AcceptedSocket::Impl>();
    impl->Socket.emplace(std::move(socket));
    Notify(ConnectionRequested, NetSockConnectionRequestEventArgs{std::make_shared<AcceptedSocket>(std::move(impl))});
    // The subscriber may have closed the endpoint, so the state is checked again before the next
    // accept. Starting it under the lock does not deadlock, since asio does not run the completion
    // inline.
    std::lock_guard lock(stateMutex_);
    if (acceptor_ == acceptor && state_.load() == SocketState::Listening) StartAccept(acceptor);
}

void NetBaseImpl::Accept(const std::shared_ptr<AcceptedSocket>& client) {
    if (!client || !client->IsValid()) {
        ReportError("Accept", "no socket to accept");
        return;
    }
    auto& handle = client->Handle();
    // Moving the socket out and emptying the handle leaves this link as its sole owner.
    auto link = std::make_shared<Link>(std::move(*handle.Socket));
    handle.Socket.reset();

    StateChanges changes;
    std::shared_ptr<Link> previous;
    std::shared_ptr<Acceptor> previousAcceptor;
    {
        // Works from whatever state the endpoint is in: an existing link or acceptor is replaced
        // and later closed on the strand, without Disconnected being raised for it.
        std::lock_guard lock(stateMutex_);
        previous = std::move(link_);
        previousAcceptor = std::move(acceptor_);
        link_ = link;
        SetState(SocketState::Connected, changes);
    }
    {
        // A fresh connection starts with empty buffers.
        std::lock_guard lock(readLock_);
        codec_.Reset();
    }
    RaiseStateChanges(changes);
    asio::post(strand_, [self = shared_from_this(), link, previous, previousAcceptor] {
        asio::error_code ignored;
        if (previous) previous->socket.close(ignored);
        if (previousAcceptor) previousAcceptor->close(ignored);
        if (!self->IsCurrent(link)) return;
        self->ConfigureLink(*link);
        asio::error_code remoteError;
        const auto remote = link->socket.remote_endpoint(remoteError);
        self->Notify(self->Connected,
                     NetSocketConnectedEventArgs{remoteError ? std::string() : remote.address().to_string()});
        // A Connected subscriber may already have closed the endpoint, in which case no read is
        // started.
        if (self->IsCurrent(link)) self->StartReceive(link);
    });
}

// ---- closing ----

void NetBaseImpl::Close(const std::string& reason) {
    StateChanges changes;
    std::shared_ptr<Link> link;
    std::shared_ptr<Acceptor> acceptor;
    {
        std::lock_guard lock(stateMutex_);
        const SocketState current = state_.load();
        // Makes repeated calls harmless: among concurrent callers, the one that moves the state to
        // Closing does the work and its reason is reported.
        if (current == SocketState::Closed || current == SocketState::Closing) return;
        // From here IsCurrent fails for the old link, so its completions stop before the buffers
        // below are reset.
        link = std::move(link_);
        acceptor = std::move(acceptor_);
        localPort_ = -1;
        SetState(SocketState::Closing, changes);
    }
    spdlog::info("[net] close socket:{}", reason);
    RaiseStateChanges(changes);
    // Emptied so that the second round raises just the step to Closed. From Connected, subscribers
    // see Closing, then Closed, then Disconnected.
    changes.clear();

    if (link || acceptor) {
        // The socket itself is closed on the strand, after any operation being started there.
        asio::post(strand_, [self = shared_from_this(), link, acceptor] {
            asio::error_code ec;
            if (link) link->socket.close(ec);
            if (acceptor) acceptor->close(ec);
            if (ec) self->ReportError("Close", ec.message());
        });
    }

    std::optional<std::string> pending;
    {
        std::lock_guard lock(readLock_);
        // Has to be read before Reset, which discards the partial frame it describes.
        pending = codec_.PendingDescription();
        codec_.Reset();
    }
    if (pending) ReportError("Close Buffer", *pending);
    {
        std::lock_guard lock(sendLock_);
        sendBuffer_.clear();
        queuedSendBytes_ = 0;
        isSending_ = false;
    }
    {
        // Closed is set after the buffers are reset, because Connect and Listen require that
        // state; a new connection cannot begin while old data is being cleared.
        std::lock_guard lock(stateMutex_);
        SetState(SocketState::Closed, changes);
    }
    RaiseStateChanges(changes);
    // Raised last, when the state has already been set to Closed, so a subscriber may call Connect
    // from its handler.
    Notify(Disconnected, NetSocketDisconnectedEventArgs{reason});
}

} // namespace Net
