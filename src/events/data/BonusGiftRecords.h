#pragma once

#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A bonus-gift event's table: its time window (CheckTime); the gifts land with the event panels.
class BonusGiftTable : public BaseBusinessActivityTable {};
ENG_RECORD_DERIVED(BonusGiftTable, BaseBusinessActivityTable)

// The player's bonus-gift record: the ids of the gifts claimed.
class BonusGiftRecord {
public:
    std::vector<std::string> RewardedIDs;
};
ENG_RECORD(BonusGiftRecord, ENG_FIELD(RewardedIDs))

} // namespace Game
