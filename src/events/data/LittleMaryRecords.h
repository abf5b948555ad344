#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardRecordMsg.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ItemData.h"

namespace Game {

// A drop group of the slot minigame's pools with its weight (read by the server only).
class LittleMaryRewardPoolItem {
public:
    std::string DropID;
    float Rate = 0;
};
ENG_RECORD(LittleMaryRewardPoolItem, ENG_FIELD(DropID), ENG_FIELD(Rate))

// One prize of the account's pool; item "41" is the jackpot cell.
class LittleMaryPoolItem {
public:
    std::string ItemID;
    int Count = 0;
};
ENG_RECORD(LittleMaryPoolItem, ENG_FIELD(ItemID), ENG_FIELD(Count))

// The slot minigame's table: its window, the jackpot, the prices and the score a play pays. Members a reply leaves
// out keep these defaults.
class LittleMaryTable : public BaseBusinessActivityTable {
public:
    int TotalGold = 5000;
    std::vector<LittleMaryRewardPoolItem> RewardPools;
    // The score of a play by the number of plays already made today; the last entry for every later play.
    std::vector<int> PlayScore{20, 22, 24, 26, 29, 32, 36, 40, 45, 50};
    // Server settings the client carries without reading.
    int ResetTime = 30;
    int ResetScore = 2;
    int PlayAddGold = 2;
    std::string KeyItemID;
    eng::DateTime PlayEndTime = eng::DateTime::MinValue;
    // Premium currency for redrawing the pool by hand, and for one paid play.
    int ResetGold = 20;
    int PlayGold = 199;
    RewardRecordMsg LastBestRewardPlayer;
    std::vector<RewardRecordMsg> GoldRewardPlayer;

    // One play: free as the day's first, else PlayGold. Ten plays: 9 × PlayGold as the day's first, else 10 ×.
    int PlayCost(int todayPlayTimes, bool ten) const;
    // The score the next play pays.
    int NextPlayScore(int todayPlayTimes) const;
};
ENG_RECORD_DECLARE_DERIVED(LittleMaryTable, BaseBusinessActivityTable)

// The account's slot record: the pool in ring order, when the server redraws it by itself, and today's plays.
class LittleMaryRecord : public BaseBusinessActivityRecord {
public:
    std::vector<LittleMaryPoolItem> PoolItemDatas;
    eng::DateTime NextRefreshDropTime = eng::DateTime::MinValue;
    int TodayPlayTimes = 0;
    eng::DateTime LastPlayTime = eng::DateTime::MinValue;
};
ENG_RECORD_DECLARE_DERIVED(LittleMaryRecord, BaseBusinessActivityRecord)

// The reply of a play: the ring positions won (one per play), the score and prizes gained, and the counts after it.
class LittleMaryResult {
public:
    std::vector<int> IndexList;
    std::shared_ptr<ItemData> ScoreItem;
    std::vector<std::shared_ptr<ItemData>> RewardItems;
    int NowPlayTimes = 0;
    int NowGoldPool = 0;
    int NowGold = 0;
    std::vector<RewardRecordMsg> GoldRewardPlayer;
};
ENG_RECORD_DECLARE(LittleMaryResult)

// The reply of a pool redraw.
class LittleMaryResetRewardPoolResult {
public:
    std::vector<LittleMaryPoolItem> PoolItemDatas;
    eng::DateTime NextRefreshDropTime = eng::DateTime::MinValue;
    int NowGold = 0;
    std::shared_ptr<ItemData> ScoreItem;
    std::vector<RewardRecordMsg> GoldRewardPlayer;
};
ENG_RECORD_DECLARE(LittleMaryResetRewardPoolResult)

// The play request's body.
class LittleMaryPlayRequest {
public:
    std::string AID;
    int PlayTime = 1;
};
ENG_RECORD(LittleMaryPlayRequest, ENG_FIELD(AID), ENG_FIELD(PlayTime))

} // namespace Game
