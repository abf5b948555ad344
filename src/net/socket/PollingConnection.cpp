/*
 * Runs a JSON message link whose queued sends, reads, time-out check and final close notice all
 * happen inside Poll. Send only queues: the first message becomes a carrier and later ones join
 * its batch until a poll writes them as one frame. Received bytes go through the frame codec, are
 * parsed as JSON objects and reach the context one by one. Failures either run the close sequence
 * at once or mark the link as down, in which case the following Poll runs it, so the owner must
 * keep polling after a close to get the notice.
 */
#include "net/socket/PollingConnection.h"

#include "engine/reflect/JsonDepth.h"
#include "net/socket/AcceptedSocketImpl.h"
#include "net/socket/FrameCodec.h"
#include "net/socket/IConnectionContext.h"
#include "net/socket/IoPool.h"
#include "net/socket/LogMask.h"

#include <asio.hpp>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <deque>

namespace Net {

using Json = nlohmann::ordered_json;

namespace {

// Readiness of a socket without waiting: the revents of one poll() call, 0 when nothing is ready.
short ReadyEvents(int fd, short events, int timeoutMs = 0) {
    // poll() also sets POLLERR, POLLHUP and POLLNVAL when they were not requested, so a nonzero
    // result does not prove that the requested event is present; callers test the bits they need.
    pollfd entry{fd, events, 0};
    const int result = ::poll(&entry, 1, timeoutMs);
    return result > 0 ? entry.revents : 0;
}

} // namespace

// Holds all state of one connection. State records what this side decided, PeerConnected what the
// socket last showed; they can differ between a socket failure and the next poll.
struct PollingConnection::Impl {
    Impl(PollingConnection& owner, MonotonicClock c)
        : Owner(owner), Socket(IoPool::Instance().Context()), Clock(OrSteadyClock(std::move(c))) {
        LastUpdateTime = Clock();
    }

    // Refers back to the connection that owns this object; it is the identity passed to the
    // context and to the close callback.
    PollingConnection& Owner;
    asio::ip::tcp::socket Socket;
    // Read as milliseconds: the idle limit is multiplied by 1000 before it is compared, and the
    // send deadline adds a millisecond bound.
    MonotonicClock Clock;
    IConnectionContext* Context = nullptr;
    SocketState State = SocketState::Closed;
    bool PeerConnected = false; // what the socket reports: false after a failed send or receive
    // Two flags, because closing and telling the context are separate steps: Close sets only this
    // one, and a later close sequence still has to send its notice.
    bool CloseReported = false;
    bool CloseNotified = false;

    // Front leaves first. While HasLastSentData is set, the back element is the carrier and
    // LastSentDataArray holds the messages that will travel inside it.
    std::deque<Json> SendingQueue;
    bool HasLastSentData = false; // the back of SendingQueue collects the messages sent after it
    Json LastSentDataArray = Json::array();
    bool TooFastReported = false;

    // Moved forward by adoption and by received bytes only; sending does not count as activity.
    std::int64_t LastUpdateTime = 0;
    // Kept across polls, since one read takes at most 8192 bytes and a frame may arrive in several
    // reads.
    FrameCodec Codec{ReceiveBufferSize};
    std::array<std::uint8_t, ReceiveBufferSize> ByteBuffer{};

    int Fd() { return Socket.native_handle(); }

    // Logs first, then tells the context if one is set. The context may call back into this
    // connection from here, which is why the close paths set their flags before reporting.
    void Report(const std::string& text) {
        spdlog::warn("[net] PollingConnection: {}", text);
        if (Context) Context->OnConnectionError(Owner, text);
    }

    // Common last step for connected and accepted sockets. Option failures are ignored, as the
    // link works without them. The idle time restarts here because a blocking connect may already
    // have used up to 15 of the 18 seconds allowed by default.
    void AdoptConnectedSocket() {
        asio::error_code ignored;
        Socket.non_blocking(true, ignored);
        Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        Socket.set_option(asio::socket_base::keep_alive(true), ignored);
        State = SocketState::Connected;
        PeerConnected = true;
        LastUpdateTime = Clock();
    }

    // Needs a numeric IPv4 or IPv6 address; host names are not resolved. Failures go only to the
    // log, because this runs in the constructor, before a context can be set. State stays Closed
    // on failure and the constructor closes the socket.
    bool ConnectBlocking(const EndPoint& endPoint) {
        asio::error_code ec;
        const auto address = asio::ip::make_address(endPoint.Address, ec);
        if (ec) {
            spdlog::warn("[net] PollingConnection: invalid address '{}'", endPoint.Address);
            return false;
        }
        const asio::ip::tcp::endpoint target(address, endPoint.Port);
        Socket.open(target.protocol(), ec);
        if (!ec) Socket.non_blocking(true, ec);
        if (ec) {
            spdlog::warn("[net] PollingConnection: cannot open a socket: {}", ec.message());
            return false;
        }
        // The socket is already non-blocking, so a connect that needs time returns at once with
        // EINPROGRESS; the wait below then bounds it, which a blocking connect would leave to the
        // system.
        if (::connect(Fd(), target.data(), static_cast<socklen_t>(target.size())) != 0) {
            if (errno != EINPROGRESS) {
                spdlog::warn("[net] PollingConnection: connect to {}:{} failed: {}", endPoint.Address, endPoint.Port,
                             std::strerror(errno));
                return false;
            }
            if (ReadyEvents(Fd(), POLLOUT, s_ConnectTimeoutMs) == 0) {
                spdlog::warn("[net] PollingConnection: connect to {}:{} timed out", endPoint.Address, endPoint.Port);
                return false;
            }
            // Becoming ready only means that the attempt has ended. SO_ERROR tells whether it
            // succeeded, with 0 for a connected socket.
            int error = 0;
            socklen_t length = sizeof(error);
            if (::getsockopt(Fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
                spdlog::warn("[net] PollingConnection: connect to {}:{} failed: {}", endPoint.Address, endPoint.Port,
                             std::strerror(error));
                return false;
            }
        }
        AdoptConnectedSocket();
        return true;
    }

    bool IsConnected() const { return Socket.is_open() && State == SocketState::Connected && PeerConnected; }

    // Leaves State untouched and reports nothing. After a send time-out State is therefore still
    // Connected, and the next poll notices the cleared PeerConnected and runs the close sequence.
    void CloseSocket() {
        asio::error_code ignored;
        if (Socket.is_open()) Socket.close(ignored);
        PeerConnected = false;
    }

    // Ends the link without calling OnConnectionClosed; the next Poll finds it unconnected and
    // does that with the cause "_socket.Connected". Repeated calls do nothing. Messages still
    // queued are not sent.
    void Close() {
        if (CloseReported) return;
        CloseReported = true;
        Report("呼叫PollingConnection.Close");
        State = SocketState::Closed;
        CloseSocket();
    }

    // Reports the cause, closes, and tells the context and the owner's callback, once.
    void RunCloseSequence(const std::string& cause) {
        // The flag is set before any callback runs, so a Poll or failure raised from inside one
        // cannot start a second sequence. If Close already ran, the Close below returns at once
        // and only the notices remain.
        if (CloseNotified) return;
        CloseNotified = true;
        Report(cause);
        Report("Update Close");
        Close();
        if (Context) Context->OnConnectionClosed(Owner);
        if (Owner.OnConnectionClosed) Owner.OnConnectionClosed(Owner);
    }

    bool CheckTime() const {
        // With the default of 18, exactly 18000 ms of silence still passes and 18001 ms fails.
        const int timeOut = s_TimeOut;
        return timeOut < 0 || Clock() - LastUpdateTime <= static_cast<std::int64_t>(timeOut) * 1000;
    }

    // Every message waiting, the ones batched onto a carrier included.
    std::size_t PendingCount() const { return SendingQueue.size() + LastSentDataArray.size(); }

    // For messages A, B and C sent between two polls, A enters the queue and B and C enter
    // LastSentDataArray. The next frame is A with "#sd" set to [B, C], and PendingCount is 3 until
    // then.
    void Send(const Json& data) {
        if (HasLastSentData && !SendingQueue.empty()) {
            LastSentDataArray.push_back(data);
        } else {
            SendingQueue.push_back(data);
            HasLastSentData = true;
        }
        // The limits count the queued frames (carriers): a burst between two polls is one frame and keeps the
        // link, however many messages ride on it. Only a batch that a peer which stopped reading lets grow past
        // s_MaxBatchedCount messages ends the link, so that it cannot grow without bound.
        const std::size_t pending = SendingQueue.size();
        // The limit itself is allowed: with the default, 100000 batched messages keep the link and
        // the next one closes it.
        if (LastSentDataArray.size() > static_cast<std::size_t>(s_MaxBatchedCount)) {
            Report("_sendingQueue batch > s_MaxBatchedCount:" + std::to_string(LastSentDataArray.size()) +
                   "  last:" + LogMask::ToLogText(data));
            Close();
        } else if (pending > static_cast<std::size_t>(s_SendCount)) {
            Report("_sendingQueue.Count > s_SendCount:" + std::to_string(pending) +
                   "  last:" + LogMask::ToLogText(data));
            Close();
        } else if (pending >= static_cast<std::size_t>(s_SendWarnCount) && !TooFastReported) {
            // Reported once per batch; a long burst would otherwise log a line per message.
            TooFastReported = true;
            Report("_sendingQueue.Count Too Fast:" + std::to_string(pending) + "  last:" + LogMask::ToLogText(data));
        }
    }

    // Sends at most one frame. A send that cannot finish within s_SendTimeoutMs closes the socket.
    void SendData(short ready) {
        if (SendingQueue.empty() || (ready & POLLOUT) == 0) return;
        Json message = std::move(SendingQueue.front());
        // Must be worked out before pop_front, as it depends on the carrier still being counted in
        // the queue.
        const bool isBatchCarrier = HasLastSentData && SendingQueue.size() == 1;
        SendingQueue.pop_front();
        if (isBatchCarrier) {
            if (!LastSentDataArray.empty()) message[SendDateCollectionKey] = std::move(LastSentDataArray);
            // Ends the batch, so the next Send starts a new carrier and the "Too Fast" report may
            // appear again.
            HasLastSentData = false;
            LastSentDataArray = Json::array();
            TooFastReported = false;
        }
        std::string text;
        // dump() throws on text that is not valid UTF-8. Nothing has been written yet at this
        // point, so the peer never sees part of such a frame.
        try {
            text = message.dump();
        } catch (const Json::exception& e) {
            Report(std::string("SendData Exception: ") + e.what());
            Close();
            return;
        }
        // Checked while the size is still a size_t, before the cast to 32 bits that the header
        // needs.
        if (text.size() > static_cast<std::size_t>(FrameCodec::MaxPayloadLength)) {
            Report("Send Length error: frame of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                   std::to_string(FrameCodec::MaxPayloadLength));
            Close();
            return;
        }
        const auto header = FrameCodec::EncodeHeader(static_cast<std::uint32_t>(text.size()));
        const std::size_t expected = header.size() + text.size();
        std::size_t sent = 0;
        // One deadline covers the whole frame and is not renewed by partial writes: if 1200 ms
        // have passed, the next wait is at most 3800 ms.
        const std::int64_t deadline = Clock() + s_SendTimeoutMs;
        while (sent < expected) {
            std::array<asio::const_buffer, 2> buffers{asio::buffer(header), asio::buffer(text)};
            asio::error_code ec;
            // Skip what already went out.
            std::size_t skip = sent;
            std::array<asio::const_buffer, 2> rest = buffers;
            // Spreads the bytes already sent over both buffers. If the header had 6 bytes and 10
            // were sent, the header would be cut to nothing and the text would lose its first 4
            // bytes.
            for (auto& buffer : rest) {
                const std::size_t cut = std::min(skip, buffer.size());
                buffer += cut;
                skip -= cut;
            }
            const std::size_t written = Socket.write_some(rest, ec);
            sent += written;
            // The system's send buffer is full, so the polling thread waits here for room, within
            // the time left.
            if (ec == asio::error::would_block || ec == asio::error::try_again) {
                const std::int64_t left = deadline - Clock();
                if (left <= 0 || ReadyEvents(Fd(), POLLOUT, static_cast<int>(left)) == 0) break;
                continue;
            }
            if (ec) {
                spdlog::warn("[net] PollingConnection send failed: {}", ec.message());
                PeerConnected = false; // the next poll reports "_socket.Connected" and closes
                return;
            }
        }
        // Reached short only when the wait ran out. Part of a frame may be out, so the stream
        // cannot go on with another frame and the socket is closed.
        if (sent != expected) {
            Report("Send Length error:" + std::to_string(expected) + "  result:" + std::to_string(sent));
            CloseSocket();
        }
    }

    // Delivers one received object: the carrier first, then each object batched under "#sd", in order.
    void Deliver(Json message) {
        // A carrier {"fun":"A","#sd":[{"fun":"B"},{"fun":"C"}]} arrives as A, B, C, and A no
        // longer has the "#sd" member. Batch elements that are not objects are skipped, and a
        // context that closes the link during one call receives no further elements.
        Json batch;
        if (auto it = message.find(SendDateCollectionKey); it != message.end()) {
            batch = std::move(*it);
            message.erase(SendDateCollectionKey);
        }
        if (Context) Context->OnDataReceive(Owner, message);
        if (!batch.is_array()) return;
        for (auto& element : batch)
            if (element.is_object() && Context && State == SocketState::Connected)
                Context->OnDataReceive(Owner, element);
    }

    void ReadData(short ready) {
        // POLLHUP counts as readable so that bytes sent before the peer hung up are still read,
        // and the end of the stream is found afterwards.
        if ((ready & (POLLIN | POLLHUP)) == 0) return;
        asio::error_code ec;
        const std::size_t size = Socket.read_some(asio::buffer(ByteBuffer), ec);
        // Nothing was there after all; the idle time is left as it was.
        if (ec == asio::error::would_block || ec == asio::error::try_again) return;
        if (ec == asio::error::eof || (!ec && size == 0)) {
            // Readable but empty: the peer closed its side. Polling the end of the stream would never end.
            RunCloseSequence("ReadData No Bytes Received");
            return;
        }
        if (ec) {
            PeerConnected = false;
            RunCloseSequence("ReadData Exception:" + ec.message());
            return;
        }
        // Counts as activity as soon as bytes arrive, even if they do not complete a frame.
        LastUpdateTime = Clock();

        // The callback below runs inside Feed, so it only notes the cause here and returns false;
        // the report and the close wait until Feed has returned.
        std::string failure;
        const auto result =
            Codec.Feed(std::span<const std::uint8_t>(ByteBuffer.data(), size),
                       [this, &failure](std::span<const std::uint8_t> payload) {
                           try {
                               bool tooDeep = false;
                               Json message = eng::reflect::JsonDepth::Parse(
                                   std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()),
                                   &tooDeep, true);
                               if (tooDeep) {
                                   failure = "frame nests deeper than " +
                                             std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels";
                                   return false;
                               }
                               if (!message.is_object()) {
                                   failure = "frame is not a JSON object";
                                   return false;
                               }
                               Deliver(std::move(message));
                           } catch (const Json::parse_error& e) {
                               // The parser's text quotes the input; keep secrets out of logs.
                               failure = "invalid JSON at byte " + std::to_string(e.byte);
                               return false;
                           } catch (const std::exception& e) {
                               failure = e.what();
                               return false;
                           }
                           // The context may have closed the link while handling the message;
                           // false then stops further payloads from the same read.
                           return State == SocketState::Connected;
                       });
        if (result == FrameCodec::Result::NoMarkerWithinLimit) {
            // The bounds of the stream: no marker in the bytes the link may hold, or a frame it can never hold.
            spdlog::error("[net] PollingConnection: {}; closing", Codec.LastError());
            Report("IndexOfByteInStream Retry:" + std::to_string(Codec.UnmatchedBytes()));
            Close();
            return;
        }
        if (result == FrameCodec::Result::LengthOverLimit) {
            spdlog::error("[net] PollingConnection: {}; closing", Codec.LastError());
            Report("Read Data Retry Too Much:" + std::to_string(Codec.RefusedLength()));
            Close();
            return;
        }
        if (result != FrameCodec::Result::Ok) failure = Codec.LastError();
        // Close, not the close sequence, is used for bad data: the context hears the error now and
        // OnConnectionClosed on the next poll.
        if (!failure.empty()) {
            spdlog::error("[net] PollingConnection: bad data from peer: {}; closing", failure);
            Report("ReadData Exception:" + failure);
            Close();
        }
    }

    // The checks run from the cheapest, and the first failing one names the cause. After the close
    // sequence has run, every further call returns at once.
    void Poll() {
        if (CloseNotified) return;
        std::string cause;
        short ready = 0; // one readiness check serves the error, send and read steps
        if (!IsConnected())
            cause = "_socket.Connected";
        else if ((ready = ReadyEvents(Fd(), POLLIN | POLLOUT)) & (POLLERR | POLLNVAL))
            cause = "_socket.SelectError";
        else if (!CheckTime())
            cause = "CheckTime";
        if (!cause.empty()) {
            RunCloseSequence(cause);
            return;
        }
        try {
            // Sending comes first and may close the socket or the link, so the connection is
            // checked again before reading. Exceptions, including those a context throws from a
            // callback, end in the handler below and close the link.
            SendData(ready);
            if (IsConnected()) ReadData(ready);
        } catch (const std::exception& e) {
            spdlog::error("[net] PollingConnection.Poll: {}", e.what());
            Report(std::string("Poll Exception:") + e.what());
            Close();
        }
    }
};

PollingConnection::PollingConnection(const EndPoint& endPoint, ConnectionCallback inConnectionCallback,
                                     MonotonicClock clock)
    : impl_(std::make_unique<Impl>(*this, std::move(clock))) {
    // The callback runs before the constructor returns, so it must use the pointer it receives and
    // not a variable that the new object is about to be assigned to. After a failure the pointer
    // is null, and a Poll would run the close sequence.
    const bool connected = impl_->ConnectBlocking(endPoint);
    if (!connected) impl_->CloseSocket();
    if (inConnectionCallback) inConnectionCallback(connected ? this : nullptr);
}

PollingConnection::PollingConnection(const std::shared_ptr<AcceptedSocket>& inSocket, MonotonicClock clock)
    : impl_(std::make_unique<Impl>(*this, std::move(clock))) {
    // Without a usable socket the object stays in Closed; its first Poll then runs the close
    // sequence.
    if (!inSocket || !inSocket->IsValid()) {
        spdlog::warn("[net] PollingConnection: no accepted socket to adopt");
        return;
    }
    auto& handle = inSocket->Handle();
    // Takes ownership of the socket and empties the accepted handle, so the descriptor has one
    // owner that closes it.
    impl_->Socket = std::move(*handle.Socket);
    handle.Socket.reset();
    asio::error_code ignored;
    impl_->Socket.set_option(asio::socket_base::send_buffer_size(AcceptedSendBufferSize), ignored);
    impl_->AdoptConnectedSocket();
}

// Closes the socket silently: neither the context nor OnConnectionClosed is called.
PollingConnection::~PollingConnection() {
    impl_->CloseSocket();
}

IConnectionContext* PollingConnection::Context() const {
    return impl_->Context;
}
void PollingConnection::SetContext(IConnectionContext* context) {
    // Kept as a plain pointer and never deleted here. Reports, deliveries and the close sequence
    // use it, so it must stay valid until it is replaced or the connection is gone; null switches
    // those calls off.
    impl_->Context = context;
}
bool PollingConnection::IsConnected() const {
    return impl_->IsConnected();
}
SocketState PollingConnection::State() const {
    return impl_->State;
}
std::size_t PollingConnection::PendingSendCount() const {
    return impl_->PendingCount();
}

int PollingConnection::LocalPort() const {
    // Gives -1 when the socket has no local address, for instance after it was closed.
    asio::error_code ec;
    const auto local = impl_->Socket.local_endpoint(ec);
    return ec ? -1 : local.port();
}

void PollingConnection::Send(const nlohmann::ordered_json& inData) {
    // Null messages and messages for a link that is not in Connected are dropped without a report.
    if (inData.is_null() || impl_->State != SocketState::Connected) return;
    impl_->Send(inData);
}

void PollingConnection::Poll() {
    impl_->Poll();
}

void PollingConnection::Close() {
    impl_->Close();
}

} // namespace Net
