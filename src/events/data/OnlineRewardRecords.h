#pragma once

#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItem.h"
#include "content/LanguageStringList.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One step of an online-time chain: the minutes online it takes and its reward.
class OnlineReward {
public:
    int WaitTime = 0;
    Game::RewardItem RewardItem;
};
ENG_RECORD(OnlineReward, ENG_FIELD(WaitTime), ENG_FIELD(RewardItem))

// The server table of one online-time event: its title and its steps in claiming order.
class OnlineRewardTable : public BaseBusinessActivityTable {
public:
    LanguageStringList ActivityName_Lang;
    std::vector<OnlineReward> LoginRewards;
};
ENG_RECORD_DERIVED(OnlineRewardTable, BaseBusinessActivityTable, ENG_FIELD(ActivityName_Lang), ENG_FIELD(LoginRewards))

// The reply of a table query.
class OnlineRewardTableList {
public:
    std::vector<OnlineRewardTable> TableList;
};
ENG_RECORD(OnlineRewardTableList, ENG_FIELD(TableList))

// The account's progress on one table: the steps claimed and when the current one becomes claimable.
class OnlineRewardRecord {
public:
    // Made with its step ending at the game clock's now.
    OnlineRewardRecord();

    std::string TableID;
    int RewardTimes = 0;
    eng::DateTime StepEndTime;
};
ENG_RECORD_DECLARE(OnlineRewardRecord)

} // namespace Game
