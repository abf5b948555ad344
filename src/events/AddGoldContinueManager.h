#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// One setting of the continuous top-up: top up `TargetGold` on `Day` days to claim it.
class AddGoldContinueData {
public:
    std::string ID;
    int TargetGold = 0;
    int Day = 0;
};
ENG_RECORD_DECLARE(AddGoldContinueData)

class AddGoldContinueTable : public BaseBusinessActivityTable {
public:
    std::vector<AddGoldContinueData> Settings;
};
ENG_RECORD_DECLARE_DERIVED(AddGoldContinueTable, BaseBusinessActivityTable)

// The amount topped up on each day (keyed by the day of the year as decimal text) and the settings claimed.
class AddGoldContinueRecord {
public:
    std::string TableID;
    std::map<std::string, int> DayOfGolds;
    std::vector<std::string> RewardedIDs;
};
ENG_RECORD_DECLARE(AddGoldContinueRecord)

// The body of the record query ("AID" comes from the request layer).
class AddGoldContinueRecordRequest {
public:
    std::string TableID;
};
ENG_RECORD_DECLARE(AddGoldContinueRecordRequest)

// The continuous-days top-up event: its table and the account's record, each kept once asked.
class AddGoldContinueManager {
public:
    static constexpr const char* QueryTableRoute = "AddGoldContinueHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "AddGoldContinueHandler.QueryRecord";
    // The reasons RewardCheck gives.
    static constexpr const char* Error_Rewarded = "Error_Rewarded";
    static constexpr const char* Error_Data = "Error_Data";
    static constexpr const char* Error_AddGoldDay = "Error_AddGoldDay";

    explicit AddGoldContinueManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldContinueManager(const AddGoldContinueManager&) = delete;
    AddGoldContinueManager& operator=(const AddGoldContinueManager&) = delete;

    // The held table, else "AddGoldContinueHandler.QueryTable"; none on error.
    void QueryTable(StoredQuery<AddGoldContinueTable>::Callback callback) {
        Table.Query(Account, QueryTableRoute, false, std::move(callback));
    }
    // None at once without a held table with settings; else the held record unless forced, else
    // "AddGoldContinueHandler.QueryRecord" with the table's id; none on error.
    void QueryRecord(bool forceUpdate, StoredQuery<AddGoldContinueRecord>::Callback callback);
    // Empty text when the setting can be claimed, else the reason: claimed already, no such setting, or fewer
    // days (any days of the record) reached its daily amount than it needs.
    static std::string RewardCheck(const std::string& inID, const AddGoldContinueTable& inTable,
                                   const AddGoldContinueRecord& inRecord);
    void ClearCache() {
        Table.Clear();
        Record.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<AddGoldContinueTable> Table;
    StoredQuery<AddGoldContinueRecord> Record;
};

} // namespace Game
