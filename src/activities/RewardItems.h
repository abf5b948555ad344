#pragma once

#include <vector>

#include "activities/RewardItem.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A generic reward table of a server-table event: its rows in server order.
class RewardItems {
public:
    std::vector<RewardItem> AllRewardItems;
};
ENG_RECORD(RewardItems, ENG_FIELD(AllRewardItems))

} // namespace Game
