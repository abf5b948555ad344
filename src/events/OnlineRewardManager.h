#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/BaseBusinessActivityTable.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// One login reward of an online-time table (the lobby only counts them).
class OnlineLoginReward {
public:
    int Index = 0;
};
ENG_RECORD(OnlineLoginReward, ENG_FIELD(Index))

class OnlineRewardTable : public BaseBusinessActivityTable {
public:
    std::vector<OnlineLoginReward> LoginRewards;
};
ENG_RECORD_DERIVED(OnlineRewardTable, BaseBusinessActivityTable, ENG_FIELD(LoginRewards))

// The player's progress on one table: rewards taken and when the running step ends.
class OnlineRewardRecord {
public:
    int RewardTimes = 0;
    eng::DateTime StepEndTime = eng::DateTime::MinValue;
};
ENG_RECORD(OnlineRewardRecord, ENG_FIELD(RewardTimes), ENG_FIELD(StepEndTime))

// The body of the record queries: the table asked about ("AID" comes from the request layer).
class OnlineRewardRecordRequest {
public:
    std::string TableID;
};
ENG_RECORD(OnlineRewardRecordRequest, ENG_FIELD(TableID))

// The online-time rewards, normal (type 0) and of new accounts (type 1): one table per type and one record per
// table id, each kept once asked.
class OnlineRewardManager {
public:
    enum class RewardType { OnlineReward = 0, OnlineReward_NewAccount = 1 };

    explicit OnlineRewardManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    OnlineRewardManager(const OnlineRewardManager&) = delete;
    OnlineRewardManager& operator=(const OnlineRewardManager&) = delete;

    // The held table of the type, else "OnlineRewardHandler.QueryTables" (or "..._NewAccount"); none on error.
    void QueryTable(RewardType type, StoredQuery<OnlineRewardTable>::Callback callback) {
        const bool fresh = type == RewardType::OnlineReward_NewAccount;
        Tables[type].Query(Account,
                           fresh ? "OnlineRewardHandler.QueryTables_NewAccount" : "OnlineRewardHandler.QueryTables",
                           false, std::move(callback));
    }
    // The held record of the table id, else "OnlineRewardHandler.QueryRecord" (or "..._NewAccount") with the
    // table id; none on error.
    void QueryRecord(RewardType type, const std::string& tableId, StoredQuery<OnlineRewardRecord>::Callback callback) {
        const bool fresh = type == RewardType::OnlineReward_NewAccount;
        OnlineRewardRecordRequest request;
        request.TableID = tableId;
        RecordMap[tableId].Query(
            Account, fresh ? "OnlineRewardHandler.QueryRecord_NewAccount" : "OnlineRewardHandler.QueryRecord", false,
            std::move(callback), request);
    }
    // Drops the held copies; the entries stay, so replies still on their way land in them.
    void ClearCache() {
        for (auto& [type, table] : Tables)
            table.Clear();
        for (auto& [id, record] : RecordMap)
            record.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    std::map<RewardType, StoredQuery<OnlineRewardTable>> Tables;
    std::map<std::string, StoredQuery<OnlineRewardRecord>> RecordMap;
};

} // namespace Game
