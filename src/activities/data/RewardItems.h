#pragma once

#include <vector>

#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItem.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A generic reward table of a server-table event: its window and its rows in server order.
class RewardItems : public BaseBusinessActivityTable {
public:
    std::vector<RewardItem> AllRewardItems;
};
ENG_RECORD_DERIVED(RewardItems, BaseBusinessActivityTable, ENG_FIELD(AllRewardItems))

} // namespace Game
