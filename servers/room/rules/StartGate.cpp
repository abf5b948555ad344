/*
 * Remembers which members have loaded and opens one time only, keeping the moment it did. Arrive
 * sets the deadline and may open the gate, Due opens it once that deadline has passed, and
 * Complete opens it when a departure leaves nobody awaited.
 */
#include "room/rules/StartGate.h"

#include <algorithm>

#include "room/RoomModel.h"

namespace room {

StartGate::Arrival StartGate::Arrive(const std::string& aid, const std::vector<Member>& members, std::int64_t now,
                                     std::int64_t waitMs) {
    Arrival arrival;
    if (open_) return arrival;
    arrived_.insert(aid);
    // Zero means no wait is running, so later arrivals keep the first deadline: with a wait of
    // 30000, arrivals at 1000 and 4000 both leave it at 31000.
    if (deadline_ == 0) {
        deadline_ = now + waitMs;
        arrival.waitStarted = true;
    }
    if (AllIn(members)) {
        Opens(now);
        arrival.opened = true;
    }
    return arrival;
}

bool StartGate::Due(std::int64_t now, std::int64_t& next) {
    if (open_ || deadline_ == 0) return false;
    if (now < deadline_) {
        next = std::min(next, deadline_);
        return false;
    }
    Opens(now);
    return true;
}

bool StartGate::Complete(const std::vector<Member>& members, std::int64_t now) {
    // AllIn is true for a list without linked members, so the deadline test keeps the gate shut
    // until someone has arrived.
    if (open_ || deadline_ == 0 || !AllIn(members)) return false;
    Opens(now);
    return true;
}

// AI members load with the member that holds them: only linked members are awaited.
bool StartGate::AllIn(const std::vector<Member>& members) const {
    return std::all_of(members.begin(), members.end(),
                       [&](const Member& m) { return !m.link || arrived_.contains(m.aid); });
}

void StartGate::Opens(std::int64_t now) {
    open_ = true;
    openedAt_ = now;
}

} // namespace room
