#pragma once

#include "events/StoredQuery.h"
#include "events/data/BonusGiftRecords.h"

namespace Game {

class AccountManager;

// The bonus-gift event: its table and the player's record, each kept once asked. The record is asked only
// while the event's switch ("111") is on.
class BonusGiftManager : public EventTableAndRecord<BonusGiftTable, BonusGiftRecord> {
public:
    explicit BonusGiftManager(AccountManager& inAccountManager)
        : EventTableAndRecord(inAccountManager, "BonusGiftHandler") {}

    // The held table, else "BonusGiftHandler.QueryTable"; none on error.
    void QueryTable(StoredQuery<BonusGiftTable>::Callback callback) {
        EventTableAndRecord::QueryTable(false, std::move(callback));
    }
    // With the switch off: none at once, nothing sent. Else the held record or "BonusGiftHandler.QueryRecord".
    void QueryRecord(StoredQuery<BonusGiftRecord>::Callback callback);
};

} // namespace Game
