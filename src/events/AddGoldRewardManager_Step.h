#pragma once

#include "events/AddGoldRewardRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The stepped top-up reward.
class AddGoldRewardManager_Step : public EventTableAndRecord<AddGoldStepTable, AddGoldStepRecord> {
public:
    explicit AddGoldRewardManager_Step(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "AddGoldReward_Step_Handler") {}
};

} // namespace Game
