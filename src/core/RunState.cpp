#include "core/RunState.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Game {

namespace {

struct Reset {
    std::uint64_t order;
    const void* owner;
    std::function<void()> reset;
};

struct Resets {
    std::mutex mutex;
    std::uint64_t next = 0;
    std::vector<Reset> list; // by order
};

Resets& TheResets() {
    static Resets resets;
    return resets;
}

} // namespace

bool RunState::AtNewRun(const void* owner, std::function<void()> reset) {
    auto& resets = TheResets();
    std::lock_guard lock(resets.mutex);
    resets.list.push_back({resets.next++, owner, std::move(reset)});
    return true;
}

void RunState::Forget(const void* owner) {
    auto& resets = TheResets();
    std::lock_guard lock(resets.mutex);
    std::erase_if(resets.list, [owner](const Reset& entry) { return entry.owner == owner; });
}

void RunState::NewRun() {
    // A reset may end stores (which forget theirs) or make them (which register), so each reset is looked up
    // afresh, after the one run before it, and called outside the lock.
    auto& resets = TheResets();
    std::uint64_t after = 0;
    bool first = true;
    for (;;) {
        std::function<void()> reset;
        {
            std::lock_guard lock(resets.mutex);
            auto it =
                first ? resets.list.begin()
                      : std::upper_bound(resets.list.begin(), resets.list.end(), after,
                                         [](std::uint64_t order, const Reset& entry) { return order < entry.order; });
            if (it == resets.list.end()) break;
            after = it->order;
            reset = it->reset;
        }
        first = false;
        reset();
    }
}

} // namespace Game
