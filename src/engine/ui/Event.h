#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of callbacks invoked together (button clicks, value changes). Listeners are called in the order they
// were added. Removing a listener during an invocation is safe, including a listener removing itself; listeners
// added during an invocation are first called by the next one.
template <class... Args> class Event {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = ++lastId_;
        entries_.push_back({id, std::move(listener), false});
        return id;
    }
    // Returns whether a listener with the id was present.
    bool RemoveListener(ListenerId id) {
        for (auto& e : entries_) {
            if (e.id == id && !e.removed) {
                e.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            e.removed = true;
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            n += e.removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            // A copy, so that the callable survives its own removal while it runs.
            Listener call = entries_[i].fn;
            call(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool removed;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

} // namespace eng
