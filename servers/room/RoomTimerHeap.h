#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace room {

// The times at which the room loop must look at a link or a room again, earliest first, so that a due time check
// looks only at what is due instead of walking every link and room. An entry is a reminder, not a promise: the
// loop checks the key's real deadlines when it comes due and schedules the key again for the next one. A deadline
// that moves later (a link that received a message is idle later) needs no new entry; one that moves earlier
// does. Entries of keys that are gone are dropped as they come due.
template <typename Key> class RoomTimerHeap {
public:
    // One more reminder for the key at `when` (an earlier or later one of the same key stays).
    void Schedule(Key key, std::int64_t when) { heap_.push({when, std::move(key)}); }

    // The earliest reminder's time; the largest time when there is none.
    std::int64_t Next() const { return heap_.empty() ? std::numeric_limits<std::int64_t>::max() : heap_.top().first; }

    // Takes the reminders due at `now` (at or before it): their keys, each once, in order.
    std::vector<Key> TakeDue(std::int64_t now) {
        std::vector<Key> due;
        while (!heap_.empty() && heap_.top().first <= now) {
            due.push_back(heap_.top().second);
            heap_.pop();
        }
        std::sort(due.begin(), due.end());
        due.erase(std::unique(due.begin(), due.end()), due.end());
        return due;
    }

    std::size_t Size() const { return heap_.size(); }
    void Clear() { heap_ = {}; }

private:
    using Entry = std::pair<std::int64_t, Key>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
};

} // namespace room
