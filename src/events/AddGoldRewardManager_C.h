#pragma once

#include "events/AddGoldRewardRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The top-up reward of one target (C).
class AddGoldRewardManager_C : public EventTableAndRecord<SingleAddGoldTable, AccumulateAddGoldRecord> {
public:
    explicit AddGoldRewardManager_C(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "AddGoldReward_C_Handler") {}
};

} // namespace Game
