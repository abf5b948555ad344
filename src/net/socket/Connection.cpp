#include "net/socket/Connection.h"

#include "engine/reflect/JsonDepth.h"
#include "net/socket/IConnectionContext.h"
#include "net/socket/NetClient.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>
#include <stdexcept>

namespace Net {

using Json = nlohmann::ordered_json;

// What the pool threads hand to the polling thread. Shared with the endpoint's subscriptions, so it outlives the
// connection if a pool thread still holds it.
struct Connection::Inbox {
    static constexpr std::size_t MaxErrors = 100;

    mutable std::mutex LockObject;
    std::deque<Json> ReceiveQueue; // null entries stand for frames that were JSON but not objects
    std::deque<std::string> Errors;
    bool Overflowed = false;
};

Connection::Connection(const EndPoint& endPoint, ConnectionCallback inConnectionCallback, MonotonicClock clock)
    : inbox_(std::make_shared<Inbox>()), connectionCallback_(std::move(inConnectionCallback)),
      clock_(OrSteadyClock(std::move(clock))) {
    connectionTime_ = clock_();
    auto client = std::make_shared<NetClient>();
    netBase_ = client;
    Subscribe();
    client->Connect(endPoint);
}

Connection::Connection(std::shared_ptr<NetBase> inNetBase, MonotonicClock clock)
    : netBase_(std::move(inNetBase)), inbox_(std::make_shared<Inbox>()), clock_(OrSteadyClock(std::move(clock))) {
    connectionTime_ = clock_();
    if (netBase_) Subscribe();
}

Connection::~Connection() = default; // the endpoint's destructor drops the subscriptions and closes it

void Connection::Subscribe() {
    netBase_->DataArrived().Subscribe([inbox = inbox_](const NetSockDataArrivalEventArgs& args) {
        Json message;
        try {
            bool tooDeep = false;
            message = eng::reflect::JsonDepth::Parse(
                std::string_view(reinterpret_cast<const char*>(args.Data.data()), args.Data.size()), &tooDeep, true);
            if (tooDeep)
                throw std::runtime_error("message nests deeper than " +
                                         std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels");
        } catch (const Json::parse_error& e) {
            // The parser's own text quotes the input, which may hold a session id: report the position only.
            throw std::runtime_error("invalid JSON at byte " + std::to_string(e.byte));
        }
        if (!message.is_object()) message = nullptr;
        std::lock_guard lock(inbox->LockObject);
        if (inbox->ReceiveQueue.size() >= s_MaxReceiveQueue) {
            inbox->Overflowed = true; // Poll closes the link; nothing more is kept
            return;
        }
        inbox->ReceiveQueue.push_back(std::move(message));
    });
    netBase_->ErrorReceived().Subscribe([inbox = inbox_](const NetSockErrorReceivedEventArgs& args) {
        std::string text = "error:" + args.Function + " " + args.Exception;
        spdlog::warn("[net] Connection {}", text);
        std::lock_guard lock(inbox->LockObject);
        if (inbox->Errors.size() < Inbox::MaxErrors) inbox->Errors.push_back(std::move(text));
    });
}

bool Connection::IsConnected() const {
    return netBase_ && netBase_->State() == SocketState::Connected;
}

void Connection::Send(const nlohmann::ordered_json& inData) {
    if (inData.is_null() || !IsConnected()) return;
    try {
        netBase_->Send(inData.dump());
    } catch (const Json::exception& e) {
        spdlog::error("[net] Connection.Send: message not sent: {}", e.what());
    }
}

void Connection::Close() {
    if (netBase_) netBase_->Close("close");
}

std::size_t Connection::ReceiveQueueCount() const {
    std::lock_guard lock(inbox_->LockObject);
    return inbox_->ReceiveQueue.size();
}

void Connection::Poll() {
    if (!netBase_) return;
    const SocketState state = netBase_->State();
    if (state == SocketState::Connecting &&
        static_cast<double>(clock_() - connectionTime_) > s_ConnectionTimeout * 1000.0) {
        spdlog::warn("[net] Connection: no answer within {} s", s_ConnectionTimeout);
        netBase_->Close("Connect Timeout");
        if (connectionCallback_) {
            auto callback = std::move(connectionCallback_);
            connectionCallback_ = nullptr;
            callback(nullptr);
        }
        return;
    }

    std::deque<std::string> errors;
    {
        std::lock_guard lock(inbox_->LockObject);
        errors.swap(inbox_->Errors);
    }
    for (const auto& error : errors)
        if (context_) context_->OnConnectionError(*this, error);
    // An endpoint error while connecting ends the link at once for a connection with a context, which hears the
    // close below; without a context the connect runs to its time limit.
    if (!errors.empty() && context_ && netBase_->State() == SocketState::Connecting) netBase_->Close("Connect Error");

    if (connectionCallback_ && netBase_->State() == SocketState::Connected) {
        auto callback = std::move(connectionCallback_);
        connectionCallback_ = nullptr;
        callback(this);
    }

    std::size_t count;
    {
        std::lock_guard lock(inbox_->LockObject);
        count = inbox_->ReceiveQueue.size();
    }
    count = std::min(count, static_cast<std::size_t>(std::max(0, s_PollingCount)));
    for (std::size_t i = 0; i < count; ++i) {
        Json message;
        {
            std::lock_guard lock(inbox_->LockObject);
            if (inbox_->ReceiveQueue.empty()) break;
            message = std::move(inbox_->ReceiveQueue.front());
            inbox_->ReceiveQueue.pop_front();
        }
        if (!message.is_null() && context_) context_->OnDataReceive(*this, message);
    }

    bool overflowed;
    bool drained;
    {
        std::lock_guard lock(inbox_->LockObject);
        overflowed = inbox_->Overflowed;
        if (overflowed) inbox_->ReceiveQueue.clear();
        drained = inbox_->ReceiveQueue.empty();
    }
    if (overflowed && !netBase_->IsClose()) {
        spdlog::error("[net] Connection: more than {} messages waiting; closing", s_MaxReceiveQueue.load());
        if (context_) context_->OnConnectionError(*this, "Receive Queue Overflow");
        netBase_->Close("Receive Queue Overflow");
    }

    // Messages that arrived before the close are still handed over; the close notice follows the last of them.
    if (netBase_->IsClose() && drained) {
        // A connect that failed before the limit answers a caller without a context, once, with none; a context
        // hears the close instead.
        if (connectionCallback_ && !context_) {
            auto callback = std::move(connectionCallback_);
            connectionCallback_ = nullptr;
            callback(nullptr);
        }
        if (context_) context_->OnConnectionClosed(*this);
        netBase_.reset();
    }
}

} // namespace Net
