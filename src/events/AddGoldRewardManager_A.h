#pragma once

#include "events/AddGoldRewardRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The top-up reward of several targets (A).
class AddGoldRewardManager_A : public EventTableAndRecord<AccumulateAddGoldTable, AccumulateAddGoldRecord> {
public:
    explicit AddGoldRewardManager_A(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "AddGoldReward_A_Handler") {}

    void QueryAccumulateAddGoldTable_A(StoredQuery<AccumulateAddGoldTable>::Callback callback) {
        QueryTable(false, std::move(callback));
    }
    void QueryAccumulateAddGoldRecord_A(bool force, StoredQuery<AccumulateAddGoldRecord>::Callback callback) {
        QueryRecord(force, std::move(callback));
    }
};

} // namespace Game
