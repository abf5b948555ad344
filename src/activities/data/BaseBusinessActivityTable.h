#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The window every server event table carries: its version text (carried, never read), its id and its start and
// end on the game clock. An unset start (the minimum date) means open from the beginning.
class BaseBusinessActivityTable {
public:
    std::string Version;
    std::string _id;
    eng::DateTime StartTime = eng::DateTime::MinValue;
    eng::DateTime EndTime = eng::DateTime::MinValue;

    // True when the start is unset or earlier than now and now is earlier than the end.
    bool CheckTime(eng::DateTime now) const;
    // The same against the game clock.
    bool CheckTime() const;

    // The device-wide seen marker of one period of an event: the feature's switch id followed by the short date
    // of the period's end, with no separator. The event panels write 1 under it; the lobby only reads it.
    static std::string SeenMarkerKey(std::string_view switchId, eng::DateTime endTime);
    // The marker of this table's period under the switch id reads 0 (absent counts as 0).
    bool Unseen(std::string_view switchId) const;
};
ENG_RECORD_DECLARE(BaseBusinessActivityTable)

} // namespace Game
