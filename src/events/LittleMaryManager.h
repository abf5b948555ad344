#pragma once

#include "activities/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The slot minigame's table (its window) and the player's plays today.
class LittleMaryTable : public BaseBusinessActivityTable {};
ENG_RECORD_DERIVED(LittleMaryTable, BaseBusinessActivityTable)

class LittleMaryRecord {
public:
    int TodayPlayTimes = 0;
};
ENG_RECORD(LittleMaryRecord, ENG_FIELD(TodayPlayTimes))

// The slot-style reward minigame: table and record are asked of the server every time (the plays change daily).
class LittleMaryManager {
public:
    explicit LittleMaryManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    LittleMaryManager(const LittleMaryManager&) = delete;
    LittleMaryManager& operator=(const LittleMaryManager&) = delete;

    // "LittleMaryHandler.QueryTable"; none on error.
    void QueryTable(StoredQuery<LittleMaryTable>::Callback callback) {
        Table.Send(Account, "LittleMaryHandler.QueryTable", std::move(callback));
    }
    // "LittleMaryHandler.QueryRecord"; none on error.
    void QueryRecord(StoredQuery<LittleMaryRecord>::Callback callback) {
        Record.Send(Account, "LittleMaryHandler.QueryRecord", std::move(callback));
    }
    void ClearCache() {
        Table.Clear();
        Record.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<LittleMaryTable> Table;
    StoredQuery<LittleMaryRecord> Record;
};

} // namespace Game
