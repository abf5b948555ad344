#pragma once

#include "events/AddGoldRewardRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The top-up reward of one target (B).
class AddGoldRewardManager_B : public EventTableAndRecord<SingleAddGoldTable, AccumulateAddGoldRecord> {
public:
    explicit AddGoldRewardManager_B(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "AddGoldReward_B_Handler") {}
};

} // namespace Game
