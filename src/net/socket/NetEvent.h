#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Net {

// A list of subscribers to one event. Subscribing, unsubscribing and raising are safe from any thread.
// Raise calls the subscribers under the event's own (recursive) lock, so Clear() returns only once no call of
// this event is running on another thread: an owner that clears its subscriptions before it dies is never
// called afterwards. Subscribers may subscribe, unsubscribe or raise other events from inside a call.
template <class Args> class NetEvent {
public:
    using Handler = std::function<void(const Args&)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        next->emplace_back(++lastToken_, std::move(handler));
        handlers_ = std::move(next);
        return lastToken_;
    }

    void Unsubscribe(Token token) {
        std::lock_guard lock(mutex_);
        if (!handlers_) return;
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers_)
            if (entry.first != token) next->push_back(entry);
        handlers_ = std::move(next);
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.reset();
    }

    bool HasSubscribers() const {
        std::lock_guard lock(mutex_);
        return handlers_ && !handlers_->empty();
    }

    // Calls every subscriber in subscription order; an exception from a subscriber propagates to the raiser.
    void Raise(const Args& args) const {
        std::lock_guard lock(mutex_);
        std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot)
            entry.second(args);
    }

private:
    using List = std::vector<std::pair<Token, Handler>>;
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<const List> handlers_;
    Token lastToken_ = 0;
};

} // namespace Net
