#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace room {

struct Member;

// "Every member or a deadline, then start": the start of a fight once every linked member of the room has said it
// loaded, or once the wait the first of them started is over. The rules of the fight send the start and deal with
// members that arrive after it.
class StartGate {
public:
    struct Arrival {
        bool opened = false;      // the gate opened with it: start the fight
        bool waitStarted = false; // the first arrival: the wait's deadline is set (the time checks look again)
    };

    // A member arrived before the gate opened; the first arrival starts a wait of `waitMs`.
    Arrival Arrive(const std::string& aid, const std::vector<Member>& members, std::int64_t now, std::int64_t waitMs);
    // The time check before the gate opened: true when it opens now (the wait is over); otherwise `next` is lowered to
    // the deadline, if one is set.
    bool Due(std::int64_t now, std::int64_t& next);
    // After a member left: true when it opens now (the wait had started and every member still linked has arrived).
    bool Complete(const std::vector<Member>& members, std::int64_t now);

    bool Open() const { return open_; }
    std::int64_t OpenedAt() const { return openedAt_; }

private:
    bool AllIn(const std::vector<Member>& members) const;
    void Opens(std::int64_t now);

    std::set<std::string> arrived_;
    std::int64_t deadline_ = 0; // 0 until the first member arrived
    bool open_ = false;
    std::int64_t openedAt_ = 0;
};

} // namespace room
