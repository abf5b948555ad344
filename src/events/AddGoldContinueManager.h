#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/RewardItemSimple.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;
class ItemData;

// One setting of the continuous top-up: top up `TargetGold` on `Day` days (any days) to claim its rewards.
class AddGoldContinueData {
public:
    std::string ID;
    int TargetGold = 0;
    int Day = 0;
    std::vector<RewardItemSimple> Rewards;

    // One item line per reward whose item is known, in order, each with the reward's count.
    std::vector<std::shared_ptr<ItemData>> RewardItemDataList() const;
    // Item id to the summed count of the rewards of that id.
    std::map<std::string, int> RewardMap() const;
};
ENG_RECORD_DECLARE(AddGoldContinueData)

class AddGoldContinueTable : public BaseBusinessActivityTable {
public:
    std::vector<AddGoldContinueData> Settings;

    // Daily amount to its settings, each list sorted by days, fewest first.
    std::map<int, std::vector<AddGoldContinueData>> GetMapByTargetGold() const;
    // The distinct daily amounts as decimal text, in the order of their first appearance (the panel's tabs).
    std::vector<std::string> GoldOfDays() const;
    // The settings of one daily amount (as decimal text), in table order.
    std::vector<AddGoldContinueData> SettingsOfGold(const std::string& gold) const;
};
ENG_RECORD_DECLARE_DERIVED(AddGoldContinueTable, BaseBusinessActivityTable)

// The amount topped up on each day (keyed by the day of the year on the game clock, as decimal text) and the
// settings claimed.
class AddGoldContinueRecord : public BaseBusinessActivityRecord {
public:
    std::map<std::string, int> DayOfGolds;
    std::vector<std::string> RewardedIDs;

    // The day key of a moment: its day of the year (1 to 366) as decimal text.
    static std::string DayKey(eng::DateTime day);
    // The amount topped up on the day of `now`; 0 when the record has no entry for it.
    int AddGoldOn(eng::DateTime now) const;
};
ENG_RECORD_DECLARE_DERIVED(AddGoldContinueRecord, BaseBusinessActivityRecord)

// The body of the record query ("AID" comes from the request layer).
class AddGoldContinueRecordRequest {
public:
    std::string TableID;
};
ENG_RECORD_DECLARE(AddGoldContinueRecordRequest)

// The body of the claim.
class AddGoldContinueReceiveRequest {
public:
    std::string ID;
};
ENG_RECORD_DECLARE(AddGoldContinueReceiveRequest)

// The continuous-days top-up event: its table and the account's record, each kept once asked, the claim and the
// claimability rule the rows, tabs and the lobby's red point share.
class AddGoldContinueManager {
public:
    static constexpr const char* QueryTableRoute = "AddGoldContinueHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "AddGoldContinueHandler.QueryRecord";
    static constexpr const char* ReceiveRoute = "AddGoldContinueHandler.Receive";
    static constexpr const char* IDKey = "ID";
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
    // Claims a setting ({"ID"}); on success the held record lists it as claimed (once).
    void Receive(const std::string& inID, EventClaimCallback inCallback);
    // Empty text when the setting can be claimed, else the reason: claimed already, no such setting, or fewer
    // days (any days of the record) reached its daily amount than it needs.
    static std::string RewardCheck(const std::string& inID, const AddGoldContinueTable& inTable,
                                   const AddGoldContinueRecord& inRecord);
    // Today's amount of the held record: today on the game clock, whose days the record's keys follow (the
    // device's own date may be another day near midnight); 0 without a record.
    int TodayAddGold() const;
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
