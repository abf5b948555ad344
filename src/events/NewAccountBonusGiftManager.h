#pragma once

#include "events/StoredQuery.h"
#include "events/data/BonusGiftRecords.h"

namespace Game {

class AccountManager;

// The new-account bonus-gift event: its table and the player's record, each kept once asked (no switch).
class NewAccountBonusGiftManager : public EventTableAndRecord<BonusGiftTable, BonusGiftRecord> {
public:
    explicit NewAccountBonusGiftManager(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "NewAccountBonusGiftHandler") {}

    void QueryTable(StoredQuery<BonusGiftTable>::Callback callback) {
        EventTableAndRecord::QueryTable(false, std::move(callback));
    }
    void QueryRecord(StoredQuery<BonusGiftRecord>::Callback callback) {
        EventTableAndRecord::QueryRecord(false, std::move(callback));
    }
};

} // namespace Game
