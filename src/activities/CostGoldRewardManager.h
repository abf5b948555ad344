#pragma once

#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItem.h"
#include "engine/reflect/Reflect.h"
#include "events/CostGoldRewardEvent.h"

namespace Game {

class AccountManager;

// The spending reward event on "CostGoldRewardHandler": its record is asked only while a table is held and open
// (else nothing is sent and nothing answers). The new-account spending reward uses the same shapes.
class CostGoldRewardManager : public CostGoldRewardEvent {
public:
    static constexpr const char* IndexKey = "IndexID";
    // The server's refusals (none is compared by the client) and named keys the client never sends.
    static constexpr const char* ErrorVersion = "Error_Version";
    static constexpr const char* ErrorReward = "Error_NoRewardItem";
    static constexpr const char* ErrorTargetGold = "Error_TargetGold";
    static constexpr const char* ErrorReceived = "Error_Received";
    static constexpr const char* CostGoldKey = "AccumulateCostGold";
    static constexpr const char* TimeKey = "TimeKey";

    explicit CostGoldRewardManager(AccountManager& inAccountManager)
        : CostGoldRewardEvent(inAccountManager, "CostGoldRewardHandler") {
        RecordNeedsOpenTable = true;
    }
};

} // namespace Game
